/*
 * Fires the trigger for the state being entered; `open` flips even without an animator.
 */
#include "game/presentation/visibility/OpenCloseAnimationTriggering.h"

namespace game {

void OpenCloseAnimationTriggering::Switch() {
    if (sa::Animator* a = animator.get()) a->SetTrigger(open ? closeTrigger : openTrigger);
    open = !open;
}

}  // namespace game
