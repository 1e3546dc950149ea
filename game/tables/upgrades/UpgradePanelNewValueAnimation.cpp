/*
 * Writes the given text into the label, then triggers the animator; a handle that yields nothing
 * is skipped.
 */
#include "game/tables/upgrades/UpgradePanelNewValueAnimation.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"

namespace game {

void UpgradePanelNewValueAnimation::ShowNewValue(const std::string& valueStr) {
    if (sa::Label* l = label.get()) l->SetText(valueStr);
    if (sa::Animator* a = newValueAnimator.get()) a->SetTrigger("Show");
}

}  // namespace game
