/*
 * Copies the visibility of `target` on each update to `obj` itself or to its button, never both; a
 * missing `target` counts as hidden.
 */
#include "game/presentation/visibility/EnableObjectIfOtherEnabled.h"

#include "engine/ui/Button.h"
#include "game/presentation/visibility/SceneObjects.h"

namespace game {

void EnableObjectIfOtherEnabled::Update(float) {
    const bool on = SceneObjects::IsActive(target);
    if (!makeButtonInteractable) {
        SceneObjects::SetActive(obj, on);
        return;
    }
    if (sa::GameObject* o = obj.get()) {
        if (auto* button = o->GetComponent<sa::Button>()) button->SetInteractable(on);
    }
}

}  // namespace game
