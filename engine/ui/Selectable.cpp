/*
 * Walks from the widget up to the root and answers no at the first running group, on the widget
 * itself or an ancestor, that turns interaction off.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace sa {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (g->isActiveAndEnabled() && !g->interactable()) return false;
        }
    }
    return true;
}

}  // namespace sa
