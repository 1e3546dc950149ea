/*
 * Buys recharges for power modules on a timer, according to the subscription upgrades that are
 * switched on. CycleCheck calls Action when counter reaches maxTime, then resets the counter and
 * spawns the bonus popularity and money. Action walks the Subscriptions list, finds the module for
 * an active entry, asks the dialog for its price and starts one payment per module. The charge
 * itself is set in the payment's callback.
 */
#include "game/tables/service/TEnergizer.h"

#include "engine/core/Log.h"
#include "game/agency/energy/EEEnergyGenerator.h"
#include "game/agency/energy/EEEnergyGeneratorDialog.h"
#include "game/core/store/Player.h"

namespace game {

TEnergizer::TEnergizer() : ServiceTable(60.f) {}

// The titles must equal those in InitialActions, since Action looks levels up by them; the second
// string is the module's ID. The order decides which payment is tried first.
const std::vector<std::pair<const char*, const char*>>& TEnergizer::Subscriptions() {
    static const std::vector<std::pair<const char*, const char*>> kSubscriptions{
        {"Dep Star Exploration", "StarExplorationModule"},
        {"Dep Extraplanetary Exploration", "ExtraplanetaryModule"},
        {"Dep Atmospheric Defense", "DefenseModule"},
        {"Dep Deciphering", "AlienModule"},
        {"Accounting Department", "AccountingModule"}};
    return kSubscriptions;
}

void TEnergizer::InitialActions(sa::Json::Value& initialJson) {
    InjectAll({MakeUpgrade(kEnergy, 50, 5, 0, 30, 0, 1.4f), MakeUpgrade(kEfficiency, 250, 1, 0, 5, 1, 1.4f),
               MakeUpgrade("Dep Star Exploration", 2000, 1, 0, 1, 0, 1.4f),
               MakeUpgrade("Dep Extraplanetary Exploration", 4000, 1, 0, 1, 0, 1.f),
               MakeUpgrade("Dep Atmospheric Defense", 6000, 1, 0, 1, 0, 1.f),
               MakeUpgrade("Dep Deciphering", 20000, 1, 0, 1, 0, 1.f),
               MakeUpgrade("Accounting Department", 10000, 1, 0, 1, 0, 1.f), MakeUpgrade(kBonus, 50, 1, 1, 6, 1, 1.4f)},
              initialJson);
}

void TEnergizer::KindStart() {
    updateTimer.AddListener([this] { CycleCheck(); });
}

void TEnergizer::CycleCheck() {
    UpdateProgressBar(counter, maxTime);
    // Efficiency 3 gives a cycle of 60 div 3 = 20 seconds.
    maxTime = CycleSeconds(60, GetUpgradeValueOnly(kEfficiency));
    if (counter < maxTime) return;
    Action();
    counter = 0.f;
    const std::int32_t c = GetUpgradeValueOnly(kBonus);
    Player::SpawnPopularity(BubblePlace(), 1.f, 35 * c, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 20 * c, gameObject());
}

void TEnergizer::Action() {
    ConsumeEnergy(GetUpgradeValueOnly(kEnergy));
    // Looked up once per cycle and used only to price the modules; without it no payment is
    // started.
    const EEEnergyGeneratorDialog* dialog = EEEnergyGeneratorDialog::GetEEEnergyGeneratorDialog();
    for (const auto& [subscription, moduleId] : Subscriptions()) {
        if (GetUpgradeValueOnly(subscription) != 1) continue;
        EEEnergyGenerator* module = EEEnergyGenerator::FindCachedEnergyModuleByID(moduleId);
        // A missing module skips only its own entry, so the departments after it are still
        // handled.
        if (!module || !dialog) {
            sa::Log::Warning(std::string("Energizer: nothing to recharge for ") + moduleId);
            continue;
        }
        // Priced and recharged here, in one payment, so the module the player has open in the dialog
        // (and an advert pending for it) stays the one they chose.
        sa::Handle<EEEnergyGenerator> target(module);
        // Each module is its own transaction, so two active subscriptions make two separate
        // payments.
        Player::Transaction(dialog->GetChargePrice(*module),
                            [target] {
                                // The callback holds a handle, not a pointer, and resolves it when
                                // it runs, so a module destroyed in the meantime is left alone.
                                if (EEEnergyGenerator* m = target.get()) m->SetCharge(true);
                            },
                            {});
    }
}

}  // namespace game
