/*
 * Sells on a timer whatever the table's subscription upgrades have switched on. InitialActions
 * creates those upgrades switched off, and CycleCheck calls Action once counter reaches maxTime.
 * Action spends the energy once, then walks the Subscriptions list and sends each active entry
 * either to the shop by its count key or to the ore stock.
 */
#include "game/tables/service/TAutoSeller.h"

#include "engine/core/Log.h"
#include "game/core/store/Player.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/ui/OreStock.h"

namespace game {

TAutoSeller::TAutoSeller() : ServiceTable(30.f) {}

// The first string is also the upgrade's title, so it must match the title in InitialActions
// exactly or the level lookup in Action misses it. A null second string marks the ores, which have
// no count key.
const std::vector<std::pair<const char*, const char*>>& TAutoSeller::Subscriptions() {
    static const std::vector<std::pair<const char*, const char*>> kSubscriptions{
        {"Sell Asteroids", "asteroid_class_3"}, {kSellOres, nullptr},
        {"Sell Planets (D)", "planet_class_3"}, {"Sell Planets (C)", "planet_class_2"},
        {"Sell Planets (B)", "planet_class_1"}, {"Sell Planets (A)", "planet_class_0"},
        {"Sell Galaxies", "galaxy_class_3"}};
    return kSubscriptions;
}

void TAutoSeller::InitialActions(sa::Json::Value& initialJson) {
    // The subscriptions run from 0 to 1 and start at 0, so a new table sells nothing until one is
    // bought.
    InjectAll({MakeUpgrade(kEnergy, 30, 5, 0, 30, 0, 1.4f), MakeUpgrade("Sell Asteroids", 80, 1, 0, 1, 0, 1.f),
               MakeUpgrade("Sell Planets (D)", 80, 1, 0, 1, 0, 1.f), MakeUpgrade("Sell Planets (C)", 160, 1, 0, 1, 0, 1.f),
               MakeUpgrade("Sell Planets (B)", 450, 1, 0, 1, 0, 1.f), MakeUpgrade("Sell Planets (A)", 820, 1, 0, 1, 0, 1.f),
               MakeUpgrade("Sell Galaxies", 2000, 1, 0, 1, 0, 1.f), MakeUpgrade(kSellOres, 80, 1, 0, 1, 0, 1.f),
               MakeUpgrade(kEfficiency, 80, 1, 1, 5, 1, 2.f), MakeUpgrade(kBonus, 30, 1, 1, 6, 1, 1.4f)},
              initialJson);
}

void TAutoSeller::KindStart() {
    shopManager = sa::Handle<ShopManager>(ShopManager::GetShopManager());
    updateTimer.AddListener([this] { CycleCheck(); });
}

void TAutoSeller::CycleCheck() {
    UpdateProgressBar(counter, maxTime);
    // Efficiency 5 shortens the cycle to 30 div 5 = 6 seconds.
    maxTime = CycleSeconds(30, GetUpgradeValueOnly(kEfficiency));
    if (counter < maxTime) return;
    Action();
    counter = 0.f;
    if (!YNNNN()) return;
    const std::int32_t c = GetUpgradeValueOnly(kBonus);
    Player::SpawnPopularity(BubblePlace(), 1.f, 25 * c, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 10 * c, gameObject());
}

void TAutoSeller::Action() {
    // The energy is spent once per cycle, however many subscriptions are active, even none.
    ConsumeEnergy(GetUpgradeValueOnly(kEnergy));
    if (!shopManager) {
        sa::Log::Info("Null");
        // The manager may not have existed when KindStart ran, or may have gone since, so an empty
        // handle is looked up again.
        shopManager = sa::Handle<ShopManager>(ShopManager::GetShopManager());
    }
    for (const auto& [subscription, countKey] : Subscriptions()) {
        // Only a level of exactly 1 counts as subscribed.
        if (GetUpgradeValueOnly(subscription) != 1) continue;
        if (countKey)
            ShopManager::SellStarLiteMethod(countKey, ProgressPosition());
        else
            SellOres();
    }
}

void TAutoSeller::SellOres() {
    OreStock::SellAll();
}

}  // namespace game
