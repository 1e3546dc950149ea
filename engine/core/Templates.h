#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/util/Vec3.h"

namespace sa {

class GameObject;
class World;

// Object templates by name: a builder makes the object's subtree with its components and fields.
// Names (also path-like ones such as "Table/TAsteroidFinder") resolve in this registry only, never
// as files.
class Templates {
public:
    using Builder = std::function<GameObject*(World& world, GameObject* parent)>;

    static Templates& Default();

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;

    // Makes the template under parent (a root when null), optionally at a world position. The new
    // objects are created and enabled only after the builder has set their fields; they first start
    // on the next frame. Unknown names give null and one log line per name.
    GameObject* Instantiate(World& world, std::string_view name, GameObject* parent = nullptr,
                            std::optional<Vec3> worldPosition = std::nullopt);

private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace sa
