/*
 * Runs an owned corporation's building: it restores place, title and figures from the player
 * store, sells two upgrades, and opens or closes the upgrade dialog. Upgrade levels live in the
 * store, not in the object, so prices, labels and bars are worked out from a fresh read. The flags
 * focusSwitch, canSwitch and closing_ guard the dialog, and the shared current handle lets one
 * building close another's. Focus() both opens and closes; HideCurrent() goes through it, while
 * OnDialogHidden() just clears the state.
 */
#include "game/agency/corporations/CorporationBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "game/agency/corporations/CheckCommissions.h"
#include "game/agency/corporations/CorporationKeys.h"
#include "game/agency/corporations/CorporationRules.h"
#include "game/agency/corporations/CorporationSlot.h"
#include "game/agency/departments/AgencyCamera.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"

namespace game {

namespace {

// Writes when the text differs, so Update() can call it every frame without setting an unchanged
// label again. A missing label is skipped.
void Show(const sa::Handle<sa::Label>& label, const std::string& text) {
    if (sa::Label* l = label.get(); l && l->text() != text) l->SetText(text);
}

}  // namespace

void CorporationBuilding::Start() {
    // Each corporation's picture is named after its id.
    if (auto* picture = gameObject().GetComponent<sa::SpriteRenderer>()) picture->SetSprite(id);
    // Position and title are read once and cached. Update() holds the building to these copies, so
    // a later change in the store does not reach a building that has already started.
    positionCache = Player::Get(CorporationKeys::kPosition.For(id));
    transform().SetPosition(positionCache);
    RefreshCommission();
    RefreshShare();
    titleCache = Player::Get(CorporationKeys::kTitle.For(id));
    RefreshUpgradeLabels();
}

void CorporationBuilding::Update(float) {
    Show(title, titleCache);
    Show(dialogTitle, titleCache);
    if (transform().position() != positionCache) transform().SetPosition(positionCache);
    // Runs once: the flag drops before the plot is looked up, so a plot that is not found is not
    // searched for again. The slot id therefore has to be stored before the corporation is
    // unlocked, the order CorporationBuyButton::Bought() keeps.
    if (canDestroy && Player::IsUnlocked(id)) {
        canDestroy = false;
        if (CorporationSlot* plot = CorporationSlot::GetSlotByName(Player::Get(CorporationKeys::kSlot.For(id))))
            world().Destroy(&plot->gameObject());
    }
}

std::int32_t CorporationBuilding::BaseCommission() const {
    const CheckCommissions* table = CheckCommissions::GetCheckCommissions();
    const Corporation* c = table ? table->FindCorporation(id) : nullptr;
    // Without a table, or with an id it does not list, prices are worked out from the struct's
    // default commission of 1, not from 0.
    return c ? c->commission : Corporation{}.commission;
}

void CorporationBuilding::RefreshCommission() {
    const CheckCommissions* table = CheckCommissions::GetCheckCommissions();
    Show(money, std::to_string(table ? table->GetComissionUsingPercentual(id) : 0));
}

void CorporationBuilding::RefreshShare() {
    const std::int32_t level = Player::Get(CorporationKeys::kPopularityLevel.For(id));
    // Level 1 reads "+6%" and the top level 5 reads "+10%".
    Show(popularity, "+" + std::to_string(CorporationRules::SharePercent(level)) + "%");
}

std::int32_t CorporationBuilding::PopularityPrice() const {
    return CorporationRules::PopularityUpgradePrice(Player::Get(CorporationKeys::kPopularityLevel.For(id)),
                                                    Player::Get(CorporationKeys::kPurchasedPrice.For(id)));
}

std::int32_t CorporationBuilding::CommissionPrice() const {
    // The price grows from the base commission, not the upgraded one; earlier steps raise it
    // through the level alone.
    return CorporationRules::CommissionUpgradePrice(Player::Get(CorporationKeys::kCommissionLevel.For(id)),
                                                    BaseCommission());
}

void CorporationBuilding::RefreshUpgradeLabels() {
    const std::int32_t p = Player::Get(CorporationKeys::kPopularityLevel.For(id));
    const std::int32_t a = Player::Get(CorporationKeys::kCommissionLevel.For(id));
    Show(popularityUpgradePrice, p >= CorporationRules::kPopularityTop ? Translation::Translate(kFull)
                                                                        : Player::FormatNumber(PopularityPrice()));
    // Level 48 is still below the default top of 50, so one more step is sold and leads to 52. The
    // test has to be "below the top" because the levels step over 50 itself.
    Show(commissionUpgradePrice,
         a < maxComission ? Player::FormatNumber(CommissionPrice()) : Translation::Translate(kFull));
    if (sa::Bar* bar = popularityUpgrade.get()) {
        bar->SetMax(static_cast<float>(CorporationRules::kPopularityTop));
        bar->SetValue(static_cast<float>(p));
    }
    if (sa::Bar* bar = commissionUpgrade.get()) {
        bar->SetMax(static_cast<float>(maxComission));
        bar->SetValue(static_cast<float>(a));
    }
}

void CorporationBuilding::UpgradePopularity() {
    const Key<std::int32_t> key = CorporationKeys::kPopularityLevel.For(id);
    const std::int32_t p = Player::Get(key);
    if (p >= CorporationRules::kPopularityTop) return;
    sa::Handle<CorporationBuilding> self(this);
    // The level is stored even if the building is gone when this runs; the handle is there for the
    // label refresh alone. The new value comes from the level read above: 1 gives 3, and 3 gives
    // 5.
    Player::Transaction(PopularityPrice(), [self, key, p] {
        Player::Set(key, p + CorporationRules::kPopularityStep);
        if (CorporationBuilding* b = self.get()) b->RefreshShare();
    }, nullptr);
    RefreshUpgradeLabels();
}

void CorporationBuilding::UpgradeCommission() {
    const Key<std::int32_t> key = CorporationKeys::kCommissionLevel.For(id);
    const std::int32_t a = Player::Get(key);
    if (a >= maxComission) return;
    sa::Handle<CorporationBuilding> self(this);
    Player::Transaction(CommissionPrice(), [self, key, a] {
        Player::Set(key, a + CorporationRules::kCommissionStep);
        if (CorporationBuilding* b = self.get()) b->RefreshCommission();
    }, nullptr);
    RefreshUpgradeLabels();
}

void CorporationBuilding::Focus() {
    if (!canSwitch) return;
    canSwitch = false;
    sa::Handle<CorporationBuilding> self(this);
    // Taps are ignored for 0.8 seconds after a switch, longer than the 0.6 seconds a closing
    // dialog stays active. The timer ends itself after one tick.
    Interval::Start(
        [self](Interval& timer) {
            if (CorporationBuilding* b = self.get()) b->canSwitch = true;
            timer.StopTickAndDestroy();
        },
        kSwitchSeconds);
    sa::Animator* animator = upgradeDialog.get();
    if (focusSwitch) {
        sa::Log::Info("Close");
        // Set while focusSwitch is still true, so an OnDialogHidden() arriving during the next
        // calls returns early.
        closing_ = true;
        if (animator) animator->SetTrigger("Close");
        AgencyCamera::Stop();
        focusSwitch = false;
        // The hide waits 0.6 seconds after the trigger, and a reopening can fall inside that time.
        // Opened at 0 and closed by HideCurrent() at 0.5, the dialog can be tapped again from 0.8,
        // when the first timer lifts the guard, while this hide is due at 1.1.
        Interval::Start(
            [self](Interval& timer) {
                if (CorporationBuilding* b = self.get()) {
                    b->closing_ = false;
                    // Opened again meanwhile: it stays.
                    if (!b->focusSwitch)
                        if (sa::Animator* a = b->upgradeDialog.get()) a->gameObject().SetActive(false);
                }
                timer.StopTickAndDestroy();
            },
            kHideSeconds);
        if (current.get() == this) current = nullptr;
        return;
    }
    // One dialog at a time: another building's closes first.
    if (CorporationBuilding* other = current.get(); other && other != this && other->focusSwitch) {
        // Lifting the guard keeps the other's Focus() from being refused. That call must come
        // before the camera and current are set below, because its closing branch stops the camera
        // and clears current.
        other->canSwitch = true;
        other->Focus();
    }
    sa::Log::Info("Open");
    RefreshUpgradeLabels();
    if (animator) {
        animator->gameObject().SetActive(true);
        animator->SetTrigger("Open");
    }
    AgencyCamera::Focus(gameObject());
    current = self;
    focusSwitch = true;
}

void CorporationBuilding::HideCurrent() {
    CorporationBuilding* b = current.get();
    if (!b || !b->focusSwitch) return;
    // Leaving for the map closes it whatever the tap guard says.
    b->canSwitch = true;
    b->Focus();
}

// Does the bookkeeping of a close without trigger or timers, as the dialog is already out of view.
// A focusSwitch left true would make the next tap close instead of open.
void CorporationBuilding::OnDialogHidden() {
    if (!focusSwitch || closing_) return;
    focusSwitch = false;
    AgencyCamera::Stop();
    if (current.get() == this) current = nullptr;
}

}  // namespace game
