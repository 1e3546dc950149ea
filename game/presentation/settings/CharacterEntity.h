#pragma once
#include "engine/core/Component.h"
#include "game/presentation/settings/CharacterLook.h"

namespace sa {
class GameObject;
}

namespace game {

// A character's look. Each character asset of the scene carries one; the object that shows the
// character gets a copy, whose Choose() applies it and goes.
class CharacterEntity : public sa::Component, public CharacterLook {
  public:
    // A new entity on `target` with the look's fields.
    static CharacterEntity* CopyTo(const CharacterLook& look, sa::GameObject& target);

    // Replaces the object's frame player with one for these frames (on its interface image, else on
    // its world sprite), sets its scale and local position, then removes this entity.
    void Choose();

    // Takes every frame player off `o`, leaving its picture as it is.
    static void StopFrames(sa::GameObject& o);
};

}  // namespace game
