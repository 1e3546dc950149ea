#pragma once
#include "engine/core/Component.h"
#include "game/presentation/settings/CharacterLook.h"

namespace sa {
class GameObject;
}

namespace game {

// A character's look carried onto the object that shows it; Choose() applies it and goes.
class CharacterEntity : public sa::Component, public CharacterLook {
  public:
    // A new entity on `target` with the look's fields.
    static CharacterEntity* CopyTo(const CharacterLook& look, sa::GameObject& target);

    // Replaces the object's frame player with one for these frames, sets its scale and local position,
    // then removes this entity.
    void Choose();
};

}  // namespace game
