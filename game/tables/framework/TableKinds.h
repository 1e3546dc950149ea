#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Templates.h"

namespace sa {
class GameObject;
class World;
}  // namespace sa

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
    bool Has(std::string_view res) const;
    std::vector<std::string> Names() const;

    // Makes the kind's table under `parent`; null, with one log line per name, for an unknown name or
    // a template without a table. The table starts on the next frame, so the caller sets its id first.
    TableBehaviour* Instantiate(sa::World& world, std::string_view res, sa::GameObject* parent);

  private:
    std::map<std::string, Builder, std::less<>> kinds_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace game
