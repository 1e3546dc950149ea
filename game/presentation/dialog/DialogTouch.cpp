/*
 * Forwards a click to the Dialog above it, then invokes onTouch even if the Dialog ignored the
 * touch.
 */
#include "game/presentation/dialog/DialogTouch.h"

#include "engine/core/GameObject.h"
#include "game/presentation/dialog/Dialog.h"

namespace game {

void DialogTouch::OnPointerClick(const sa::PointerEvent&) {
    if (!acceptTouches || !isActiveAndEnabled()) return;
    if (Dialog* box = gameObject().GetComponentInParent<Dialog>()) box->SkipFromTouch();
    onTouch.Invoke();
}

}  // namespace game
