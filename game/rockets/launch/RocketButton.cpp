/*
 * Sells one ready-made rocket and shows whether it can be bought. Buy hands the price to the
 * player's transaction, whose callback saves the rocket, unlocks it, opens the dialog and marks
 * the pad as taken. Update rebuilds the label and the button state from the stored flags every
 * frame, so a launch or an expedition elsewhere needs no notice to this button.
 */
#include "game/rockets/launch/RocketButton.h"

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/rockets/launch/ExpeditionManager.h"
#include "game/rockets/launch/ILaunchConversations.h"
#include "game/rockets/launch/LaunchKeys.h"
#include "game/rockets/launch/RocketStore.h"

namespace game {

namespace {

bool PadTaken() {
    return Player::IsUnlocked(LaunchKeys::kRocketOnPad);
}

}  // namespace

void RocketButton::Buy() {
    // The pad holds one rocket at a time, and none is sold while an expedition is out.
    if (Player::IsUnlocked(rocketID) || ExpeditionManager::Running() || PadTaken()) return;
    sa::Handle<RocketButton> self(this);
    Player::Transaction(
        price,
        [self] {
            RocketButton* b = self.get();
            if (!b) return;
            // RocketAvailableButton reads this record back by id at launch, for the type and the
            // sprite.
            RocketStore::SaveRocket(RocketData(b->rocketID, b->spriteRes, b->type));
            Player::UnlockItem(b->rocketID);
            if (sa::Image* icon = b->newBoughtDialogIcon.get()) icon->SetSprite(b->itemIcon);
            if (sa::GameObject* dialog = b->newBoughtDialog.get()) {
                dialog->SetActive(true);
                if (auto* animator = dialog->GetComponent<sa::Animator>()) animator->SetTrigger("Open");
            }
            Player::UnlockItem(LaunchKeys::kRocketOnPad);
            // LabelText compares this id with its own to tell the rocket on the pad from the
            // others.
            Player::Set(LaunchKeys::kCurrentRocket, b->rocketID);
            if (auto* talks = b->world().services().Get<ILaunchConversations>()) talks->TutorialLaunchRocket();
        },
        nullptr);
}

std::string RocketButton::LabelText() const {
    // The order matters: a taken pad hides the expedition text, and both come before plain
    // ownership. The price shows only when none of the three applies, which is also when Clickable
    // is true.
    if (PadTaken())
        return Translation::Translate(Player::Get(LaunchKeys::kCurrentRocket) == rocketID ? "Active" : "occupied");
    if (ExpeditionManager::Running()) return Translation::Translate("expedition");
    if (Player::IsUnlocked(rocketID)) return Translation::Translate("Active");
    return Player::FormatNumber(price);
}

bool RocketButton::Clickable() const {
    // Must stay the exact opposite of the check that opens Buy, or the button would invite clicks
    // that do nothing.
    return !PadTaken() && !ExpeditionManager::Running() && !Player::IsUnlocked(rocketID);
}

void RocketButton::Update(float /*dt*/) {
    if (sa::Label* l = priceText.get()) l->SetText(LabelText());
    if (PressButton* b = button.get()) b->enabled = Clickable();
}

}  // namespace game
