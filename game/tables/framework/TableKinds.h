#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

class TableBehaviour;

// The kinds of table the game knows, by the name a table stores as its "res". A stored name picks a
// template only from here: anything else (an unknown or damaged name, a path) makes no table.
class TableKinds {
  public:
    using Builder = sa::Templates::Builder;

    static TableKinds& Default();

    static constexpr const char* kTemplatePrefix = "Table/";

    // Registers the kind here and its template "Table/" + res with the object templates. Registering a
    // name again replaces its builder (the scene's richer template over a bare one).
    void Register(std::string res, Builder builder);
    // Registers a kind whose template is a bare object of its name with the table component T; the
    // scene's dressed template replaces it later.
    template <typename T>
    void RegisterBare(const char* res);
    bool Has(std::string_view res) const;
    std::vector<std::string> Names() const;

    // Makes the kind's table under `parent`; null, with one log line per name, for an unknown name or
    // a template without a table. The table starts on the next frame, so the caller sets its id first.
    TableBehaviour* Instantiate(sa::World& world, std::string_view res, sa::GameObject* parent);

  private:
    std::map<std::string, Builder, std::less<>> kinds_;
    std::set<std::string, std::less<>> reported_;
};

template <typename T>
void TableKinds::RegisterBare(const char* res) {
    Register(res, [res](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* object = world.CreateObject(res, parent);
        object->AddComponent<T>();
        return object;
    });
}

}  // namespace game
