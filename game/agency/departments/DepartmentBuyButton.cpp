/*
 * Runs one department offer, from its live label to the completed purchase. Update() rebuilds the
 * label each frame, so changes in ownership, level or the free condition show up without any
 * event. A press calls Unlock(), which checks GetCanBuy() and starts a Player transaction whose
 * callback leads to OnBought(). OnBought() stores the ownership, the taken plot and the position
 * before it calls building.Check(), because Check() reads the ownership and the position.
 */
#include "game/agency/departments/DepartmentBuyButton.h"

#include "game/core/translation/Translation.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/agency/departments/DepartmentBuilding.h"
#include "game/agency/departments/DepartmentBuyDialog.h"
#include "game/agency/departments/DepartmentSlot.h"
#include "game/agency/news/News.h"
#include "game/core/store/Player.h"
#include "game/core/signals/MissionSignal.h"
#include "game/agency/AgencyKeys.h"

namespace game {

void DepartmentBuyButton::Start() {
    if (sa::Button* b = pressButton.get()) {
        sa::Handle<DepartmentBuyButton> self(this);
        b->onClick.AddListener([self] {
            if (DepartmentBuyButton* offer = self.get()) offer->Unlock();
        });
    }
}

void DepartmentBuyButton::Update(float) {
    ApplyFreeOffer();
    if (sa::Label* l = priceText.get()) l->SetText(PriceLabel());
}

// An empty freeIfItemUnlocked means the offer has no free condition. Price and level are
// overwritten in place, so PriceLabel() and GetCanBuy() need no special case for a free offer.
void DepartmentBuyButton::ApplyFreeOffer() {
    if (!freeIfItemUnlocked.empty() && Player::IsUnlocked(freeIfItemUnlocked)) {
        pricee = 0;
        requiredLevell = 1;
    }
}

bool DepartmentBuyButton::Owned() const {
    const DepartmentBuilding* b = departmentBuilding.get();
    return b && Player::IsUnlocked(b->departmentCode);
}

std::string DepartmentBuyButton::PriceLabel() const {
    // Ownership goes before level, and level before price. With requiredLevell 5, a player at
    // level 3 reads "Lvl. 5", and one at level 5 reads the price followed by "Build", each word as
    // translated.
    if (Owned()) return Translation::Translate("Enabled");
    if (Player::GetLevelFromMiddleware() < requiredLevell)
        return fmt::format("{} {}", Translation::Translate("Lvl."), requiredLevell);
    const std::string price = formatPrice ? Player::FormatNumber(pricee) : std::to_string(pricee);
    return price + " " + Translation::Translate("Build");
}

sa::GameObject* DepartmentBuyButton::GetSlot() {
    DepartmentBuyDialog* dialog = DepartmentBuyDialog::Find();
    return dialog ? dialog->selectedSlot.get() : nullptr;
}

bool DepartmentBuyButton::GetCanBuy() const {
    // A department needs a free plot to stand on: without one (or on one already taken) the money
    // would buy a building that has nowhere to go.
    const sa::GameObject* plot = GetSlot();
    if (!departmentBuilding || !plot || DepartmentSlot::IsTaken(*plot)) return false;
    // Both limits are inclusive: with a pricee of 500, exactly 500 money is enough.
    return !Owned() && Player::GetMoney() >= pricee && Player::GetLevel() >= requiredLevell;
}

void DepartmentBuyButton::Unlock() {
    // Applied again here so that a press is judged by the free price even if the item was unlocked
    // after the last Update().
    ApplyFreeOffer();
    if (!GetCanBuy()) return;
    sa::Handle<DepartmentBuyButton> self(this);
    // The plot is fixed at the moment of the press, so reopening the dialog for another plot
    // before the transaction finishes does not redirect the purchase.
    sa::Handle<sa::GameObject> plot(GetSlot());
    Player::Transaction(pricee,
                        [self, plot] {
                            DepartmentBuyButton* offer = self.get();
                            sa::GameObject* p = plot.get();
                            if (offer && p) offer->OnBought(*p);
                        },
                        {});
}

// Needs departmentBuilding to be set, which GetCanBuy() checked before the transaction started.
void DepartmentBuyButton::OnBought(sa::GameObject& plot) {
    DepartmentBuilding& building = *departmentBuilding;
    Player::UnlockItem(building.departmentCode);
    Player::UnlockItem(DepartmentSlot::TakenFlag(plot));
    // Must precede building.Check(), which moves the building to the saved position when
    // setLocation is on.
    building.SetSavedLocation(plot.transform().position());
    if (sa::GameObject* news = newUpgradeDialog.get()) {
        auto* animator = news->GetComponent<sa::Animator>();
        if (animator) animator->Reset();
        news->SetActive(true);
        news->SetAsLastSibling();
        if (animator) animator->SetTrigger("Open");
    }
    if (sa::Image* image = newUpgradeDialogImage.get()) image->SetSprite(building.Picture());
    eventOnBuy.Invoke();
    // The department is unlocked by now, so this shows the building instead of hiding it.
    building.Check();
    MissionSignal::TryAndUnlockOne(kFirstDepartmentMission);
    Player::Increase(AgencyKeys::kTotalDepartments, 1);
    if (News* ticker = News::GetNews())
        ticker->AddAgencyNewsToQueue("News: Space agency {0} creates new department");
    Player::AddtPopularity(popularity, sa::Screen::center(), true, true, true);
}

}  // namespace game
