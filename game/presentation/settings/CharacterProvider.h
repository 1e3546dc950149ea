#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

class CharacterEntity;

// Shows the chosen character (the agency's mascot), copied from the scene's character assets. It picks
// up a new choice the next time it is enabled. An id with no character behind it leaves it empty and
// hidden (scale 0).
class CharacterProvider : public sa::Component {
  public:
    std::string defaultCharacter;
    std::string oldCharVal;  // the id shown now
    // The scene's inactive character assets: one child per character, named by its id, carrying its
    // CharacterEntity. A stored id is only ever matched against these names, never used as a path.
    sa::Handle<sa::GameObject> assets;

    void Refresh();

  protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

  private:
    std::string StoredId() const;
    void Load(const std::string& id);
    CharacterEntity* Asset(const std::string& id) const;
};

}  // namespace game
