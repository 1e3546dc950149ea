#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Shows the chosen character (the agency's mascot). It picks up a new choice the next time it is
// enabled. An id with no character behind it leaves it empty and hidden (scale 0).
class CharacterProvider : public sa::Component {
  public:
    std::string defaultCharacter;
    std::string oldCharVal;  // the id shown now

    void Refresh();

  protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

  private:
    std::string StoredId() const;
    void Load(const std::string& id);
};

}  // namespace game
