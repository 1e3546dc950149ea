/*
 * Shows a cost on the animated label by setting its text and replaying its animation. The instance
 * is found through FindManager, with a handle kept between calls.
 */
#include "game/presentation/effects/SubtractMoney.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/store/ManagerLookup.h"

namespace game {

SubtractMoney* SubtractMoney::GetSubtractMoney() {
    static sa::Handle<SubtractMoney> remembered;
    return FindManager(remembered);
}

void SubtractMoney::Subtract(std::int64_t value) {
    sa::Animator* animator = textAnimator.get();
    if (!animator) return;
    // The minus sign is added here, so value is the positive cost: 250 shows as -250.
    if (auto* label = animator->gameObject().GetComponent<sa::Label>())
        label->SetText("-" + std::to_string(value));
    animator->Reset();
    animator->SetTrigger("Subtract");
}

}  // namespace game
