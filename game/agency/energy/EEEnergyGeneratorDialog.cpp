/*
 * Runs the power-module dialog: Show binds one module, Update polls it each frame, and the
 * recharge and upgrade actions end in the module's SetCharge or in Up. Both prices grow as two to
 * the power of one stored exponent per module id, which Up raises along with the capacity. Payment
 * and advert results arrive through callbacks, so these capture handles rather than pointers and
 * look the module up again when they run. The handle to the shown module is cleared on Hide, while
 * the last id stays for the advert actions.
 */
#include "game/agency/energy/EEEnergyGeneratorDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/util/FloatMath.h"
#include "game/agency/adverts/StoreManager.h"
#include "game/agency/departments/AgencyCamera.h"
#include "game/agency/energy/EEEnergyGenerator.h"
#include "game/agency/AgencyKeys.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/PressButton.h"

namespace game {

namespace {

// The recharge price and the upgrade price read this same key, so one capacity step makes both
// dearer for that module and leaves other modules alone.
Key<float> ExponentKey(const EEEnergyGenerator& m) {
    return AgencyKeys::kGeneratorExponent.For(m.id);
}

// The module an advert was started for: the one alive, else the one now carrying its id.
EEEnergyGenerator* Resolve(const sa::Handle<EEEnergyGenerator>& module, const std::string& id) {
    // The live object wins; the id lookup covers a module that was destroyed and created again
    // while an advert was playing.
    if (EEEnergyGenerator* m = module.get()) return m;
    return EEEnergyGenerator::FindEnergyModuleByID(id);
}

}  // namespace

void EEEnergyGeneratorDialog::Awake() {
    instance = sa::Handle<EEEnergyGeneratorDialog>(this);
}

void EEEnergyGeneratorDialog::OnDestroy() {
    // Unregisters only itself: if another dialog has registered since, its handle must stay.
    if (instance.get() == this) instance = nullptr;
}

void EEEnergyGeneratorDialog::Show(EEEnergyGenerator& module) {
    // Hide does not clear this id, which is what lets the advert actions find a module when the
    // handle is empty.
    lastEnergyGeneratorID = module.id;
    AgencyCamera::Focus(module.gameObject());
    energyGenerator = sa::Handle<EEEnergyGenerator>(&module);
    if (sa::GameObject* d = dialog.get()) {
        d->SetActive(true);
        d->SetAsLastSibling();
    }
    if (sa::Animator* a = dialogAnimator.get()) a->SetTrigger("Open");
}

void EEEnergyGeneratorDialog::Hide() {
    AgencyCamera::Stop();
    energyGenerator = nullptr;
    if (sa::GameObject* d = dialog.get()) d->SetActive(false);
}

// Values are polled, so a running recharge, an upgrade or a change of module shows on the next
// frame without any notification.
void EEEnergyGeneratorDialog::Update(float) {
    const EEEnergyGenerator* m = energyGenerator.get();
    if (!m) return;
    for (const auto& b : {bar, yellowEnergyBar}) {
        if (sa::Bar* widget = b.get()) {
            widget->SetMax(static_cast<float>(m->defaultCapacity));
            widget->SetValue(static_cast<float>(m->capacity));
        }
    }
    if (sa::Label* l = mAhCapacity.get())
        l->SetText(fmt::format("{}/{}mAh", m->capacity, m->defaultCapacity));
    if (sa::Label* l = upgradeTextPrice.get())
        l->SetText(IsMax() ? std::string("Max") : Player::FormatNumber(GetUpgradePrice()));
    const std::string recharge = Player::FormatNumber(GetChargePrice());
    if (sa::Label* l = rechargeTextPrice.get()) l->SetText(recharge);
    // The button follows the printed price, so it relies on zero being formatted as "0". A full
    // module costs 0, and so does one whose missing charge rounds down to nothing.
    if (PressButton* b = rechargeButton.get()) b->enabled = recharge != "0";
}

float EEEnergyGeneratorDialog::GetUpgrade(const EEEnergyGenerator& module) {
    return Player::Get(ExponentKey(module));
}

bool EEEnergyGeneratorDialog::IsMax(const EEEnergyGenerator& module) {
    return GetUpgrade(module) >= kMaxExponent;
}

float EEEnergyGeneratorDialog::GetUpgrade() const {
    const EEEnergyGenerator* m = energyGenerator.get();
    return m ? GetUpgrade(*m) : kExponentFloor;
}

bool EEEnergyGeneratorDialog::IsMax() const {
    return GetUpgrade() >= kMaxExponent;
}

// Fractions are dropped, so 57.4 becomes 57. Not-a-number is caught first because it compares
// false with any bound and a range check cannot be relied on to stop it.
std::int32_t EEEnergyGeneratorDialog::ToPrice(float value) {
    // A price past the integer range (or not a number) is unaffordable rather than a payout.
    if (std::isnan(value)) return INT32_MAX;
    return sa::FloatMath::TruncToIntClamped(value);
}

// With a price of 50, exponent 0 gives 50, exponent 0.2 gives 57 (57.43 cut) and exponent 1 gives
// 100.
std::int32_t EEEnergyGeneratorDialog::CalculatePrice(std::int32_t price, float exponent) {
    return ToPrice(static_cast<float>(price) * sa::FloatMath::Exp2(exponent));
}

std::int32_t EEEnergyGeneratorDialog::GetChargePrice() const {
    const EEEnergyGenerator* m = energyGenerator.get();
    return m ? GetChargePrice(*m) : 0;
}

// Charges for the missing share of a full recharge, scaled by the exponent. With capacity 4000000
// of 10000000 and chargePrice 100, the share is 6000000 * 100 / 10000000 = 60, and exponent 1
// doubles it to 120.
std::int32_t EEEnergyGeneratorDialog::GetChargePrice(const EEEnergyGenerator& module) const {
    const EEEnergyGenerator* m = &module;
    // A module without capacity has nothing to fill, and the division below needs a non-zero
    // divisor.
    if (m->defaultCapacity == 0) return 0;
    const float e = Player::Get(ExponentKey(*m));
    // The product is formed in 64 bits because mAh times price can pass the 32-bit range. The
    // division drops its fraction before the exponent is applied: 50000 mAh missing of 10000000 at
    // price 100 gives 0, which stays 0 at any exponent.
    const std::int64_t missing =
        (static_cast<std::int64_t>(m->defaultCapacity) - m->capacity) * chargePrice / m->defaultCapacity;
    return ToPrice(sa::FloatMath::Exp2(e) * static_cast<float>(missing));
}

std::int32_t EEEnergyGeneratorDialog::GetUpgradePrice() const {
    return CalculatePrice(upgradePrice, GetUpgrade());
}

void EEEnergyGeneratorDialog::Recharge() {
    // The callback gets its own copy of the handle, so closing the dialog or showing another
    // module cannot redirect a recharge already paid for.
    sa::Handle<EEEnergyGenerator> module = energyGenerator;
    if (!module) return;
    Player::Transaction(GetChargePrice(),
                        [module] {
                            if (EEEnergyGenerator* m = module.get()) m->SetCharge(true);
                            Player::UnlockItem(kEnergyTutorialFlag);
                        },
                        {});
}

void EEEnergyGeneratorDialog::RechargeWatchAds() {
    // The recharge goes to the module shown when the advert started, whatever is shown when it ends.
    EEEnergyGenerator* shown = Resolve(energyGenerator, lastEnergyGeneratorID);
    // Recharge needs a module on show, but this path also works after Hide, through the last id.
    if (!shown) return;
    sa::Handle<EEEnergyGenerator> module(shown);
    // The handle and the id are both kept: the first finds the same object, the second a
    // replacement carrying its id.
    std::string id = shown->id;
    WatchAdvert([module, id] {
        if (EEEnergyGenerator* m = Resolve(module, id)) m->SetCharge(true);
        Player::UnlockItem(kEnergyTutorialFlag);
    });
}

void EEEnergyGeneratorDialog::Upgrade() {
    EEEnergyGenerator* m = energyGenerator.get();
    if (!m) return;
    sa::Log::Info(fmt::format("Price: {}", GetUpgradePrice()));
    sa::Log::Info(fmt::format("Int: {}", GetUpgrade()));
    // Checked before the transaction, so nothing is charged at the top exponent. From exponent 0
    // in steps of 0.2 that is about 105 upgrades.
    if (IsMax()) return;
    sa::Handle<EEEnergyGenerator> module(m);
    // The dialog is held by handle as well, since Up is a member and needs both the dialog and the
    // module alive when the callback runs.
    sa::Handle<EEEnergyGeneratorDialog> self(this);
    Player::Transaction(GetUpgradePrice(),
                        [self, module] {
                            EEEnergyGeneratorDialog* d = self.get();
                            if (EEEnergyGenerator* target = module.get(); d && target) d->Up(*target);
                        },
                        {});
}

void EEEnergyGeneratorDialog::UpgradeWatchAd() {
    // The step raises the module chosen when the advert started, even if the dialog was closed or shows
    // another module when the advert ends.
    EEEnergyGenerator* shown = Resolve(energyGenerator, lastEnergyGeneratorID);
    if (!shown || IsMax(*shown)) return;
    sa::Handle<EEEnergyGenerator> module(shown);
    sa::Handle<EEEnergyGeneratorDialog> self(this);
    std::string id = shown->id;
    WatchAdvert([self, module, id] {
        EEEnergyGeneratorDialog* d = self.get();
        EEEnergyGenerator* m = Resolve(module, id);
        // The limit is tested again because another upgrade may have reached it while the advert
        // was playing.
        if (d && m && !IsMax(*m)) d->Up(*m);
    });
}

// Applies one step and stores it. Starting from 10000000 mAh and exponent 0.4, it leaves 10050000
// mAh and 0.6, so the upgrade price goes from 65 to 75. Callers check the limit first; nothing
// here stops at kMaxExponent.
void EEEnergyGeneratorDialog::Up(EEEnergyGenerator& module) {
    module.defaultCapacity += upgradePortionmAh;
    const Key<float> key = ExponentKey(module);
    // Must come before Increase, which adds to the stored value: an exponent stored below the
    // floor is lifted to it first, and the step then counts from there.
    Player::Set(key, std::clamp(Player::Get(key), kExponentFloor, FLT_MAX));
    Player::Set(AgencyKeys::kGeneratorCapacity.For(module.id), module.defaultCapacity);
    Player::Increase(key, upgradePriceExpoentPortion);
    sa::Log::Info(fmt::format("Exponent: {}", Player::Get(key)));
}

// A callback set on the dialog takes precedence over the store. With neither present the request
// is dropped and onWatched does not run, so no reward is given.
void EEEnergyGeneratorDialog::WatchAdvert(Callback onWatched) {
    if (watchAdvert) return watchAdvert(std::move(onWatched));
    if (StoreManager* store = StoreManager::GetStoreManager())
        store->WatchAdsWithCustomCallback(std::move(onWatched));
}

}  // namespace game
