/*
 * Ties a button click to an action on the linked keyboard. Start registers the listener and Press
 * reads the flags at each click.
 */
#include "game/presentation/keyboard/VKey.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/presentation/keyboard/VKeyboard.h"

namespace game {

void VKey::Start() {
    if (auto* button = gameObject().GetComponent<sa::Button>()) {
        // The handle makes a click after this key is gone do nothing.
        button->onClick.AddListener([self = sa::Handle<VKey>(this)] {
            if (VKey* k = self.get()) k->Press();
        });
    }
}

void VKey::Press() {
    VKeyboard* keyboard = vKeyboard.get();
    if (!keyboard) return;
    if (space) keyboard->Type(" ");
    if (backspace) keyboard->Backspace();
}

}  // namespace game
