/*
 * Holds a generator's energy, its limit and its charging flag, and stores them under keys made
 * from its id. Awake() adds the module to cachedModules for lookup, Start() loads the stored
 * values before it creates the timers and the save routine, and OnDestroy() stops the two timers.
 * That order matters, since the timers write the energy back and would otherwise replace the
 * stored value. The id must therefore be set before Start().
 */
#include "game/presentation/buttons/WorldButton.h"
#include "game/agency/energy/EEEnergyGenerator.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/util/FloatMath.h"
#include "game/agency/energy/EEEnergyGeneratorDialog.h"
#include "game/core/startup/Interval.h"
#include "game/agency/AgencyKeys.h"
#include "game/core/store/Player.h"

namespace game {

namespace {

// Null entries are skipped, and with duplicate ids the first in list order wins.
EEEnergyGenerator* FirstWithId(const std::vector<EEEnergyGenerator*>& modules, std::string_view id) {
    for (EEEnergyGenerator* m : modules)
        if (m && m->id == id) return m;
    return nullptr;
}

}  // namespace

// Searches the world first, hidden modules included, and falls back to the cached list when there
// is no world or no match in it.
EEEnergyGenerator* EEEnergyGenerator::FindEnergyModuleByID(std::string_view id) {
    if (sa::World* world = sa::World::Current())
        if (EEEnergyGenerator* m = FirstWithId(world->FindObjectsOfType<EEEnergyGenerator>(true), id))
            return m;
    return FindCachedEnergyModuleByID(id);
}

EEEnergyGenerator* EEEnergyGenerator::FindCachedEnergyModuleByID(std::string_view id) {
    for (const auto& h : cachedModules)
        if (EEEnergyGenerator* m = h.get(); m && m->id == id) return m;
    return nullptr;
}

void EEEnergyGenerator::SetCharge(bool /*value*/) {
    charge = true;
    Player::UnlockItem(kChargeKey + id);
}

void EEEnergyGenerator::IncreaseCharge(std::int32_t amount) {
    // Added in 64 bits so the sum cannot overflow before it is clamped. With capacity 90 and a
    // limit of 100, an amount of 30 gives 120 and is cut to 100, while -200 gives -110 and becomes
    // 0. The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires.
    const std::int64_t next = static_cast<std::int64_t>(capacity) + amount;
    capacity = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, 0, std::max(0, defaultCapacity)));
    SaveCharge();
}

void EEEnergyGenerator::IncreaseCharge(float amount) {
    IncreaseCharge(sa::FloatMath::TruncToIntClamped(amount));
}

void EEEnergyGenerator::OnWorldClick() {
    if (!WorldButton::TapAllowed(gameObject())) return;
    if (auto* dialog = EEEnergyGeneratorDialog::GetEEEnergyGeneratorDialog()) dialog->Show(*this);
}

void EEEnergyGenerator::Awake() {
    // Done in Awake() so that the cached lookup can find the module before its Start() has run.
    cachedModules.emplace_back(this);
}

void EEEnergyGenerator::Start() {
    // The component's own limit is the fallback for its key: it applies until a stored limit
    // exists, is then written once, and is replaced by the stored one on later starts.
    const Key<std::int32_t> capacityKey = AgencyKeys::kGeneratorCapacity.For(id).WithDefault(defaultCapacity);
    defaultCapacity = Player::Get(capacityKey);
    if (!Player::Has(capacityKey)) Player::Set(capacityKey, defaultCapacity);
    // By this line defaultCapacity is the stored limit, so a module without saved energy loads
    // half of that: a limit of 101 gives 50.
    capacity = Player::Get(AgencyKeys::kGeneratorEnergy.For(id).WithDefault(defaultCapacity / 2));
    charge = Player::IsUnlocked(kChargeKey + id);

    // Both timers hold a handle and stop themselves once the module is gone, in addition to the
    // stop in OnDestroy().
    sa::Handle<EEEnergyGenerator> self(this);
    saveTimer_ = sa::Handle<Interval>(Interval::Start(
        [self](Interval& timer) {
            EEEnergyGenerator* m = self.get();
            if (!m) return timer.StopTickAndDestroy();
            m->capacity = std::max(0, m->capacity);
            m->SaveCharge();
        },
        1.f));
    chargeTimer_ = sa::Handle<Interval>(Interval::Start(
        [self](Interval& timer) {
            if (EEEnergyGenerator* m = self.get())
                m->ChargingStep();
            else
                timer.StopTickAndDestroy();
        },
        0.f));
    StartRoutine(SaveLoop());
}

void EEEnergyGenerator::Update(float) {
    capacity = defaultCapacity;
}

void EEEnergyGenerator::OnDestroy() {
    // A timer that has already ended may come back as null, hence the check.
    for (const auto& timer : {saveTimer_, chargeTimer_})
        if (Interval* t = timer.get()) t->StopTickAndDestroy();
}

sa::Routine EEEnergyGenerator::SaveLoop() {
    while (true) {
        co_await sa::WaitSeconds{1.f};
        SaveCharge();
    }
}

void EEEnergyGenerator::ChargingStep() {
    // One step asks for 2% of the limit, so a limit of 500 asks for 10, and IncreaseCharge() keeps
    // the result within the limit.
    if (charge) IncreaseCharge(static_cast<float>(defaultCapacity) * 0.02f);
    if (capacity >= defaultCapacity && charge) {
        charge = false;
        // Cleared together with the field, so the next Start() does not resume a finished charge.
        Player::LockItem(kChargeKey + id);
    }
}

void EEEnergyGenerator::SaveCharge() {
    Player::Set(AgencyKeys::kGeneratorEnergy.For(id), capacity);
}

}  // namespace game
