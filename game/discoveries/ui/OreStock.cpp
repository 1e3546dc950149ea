/*
 * Mined ores are listed, valued and sold by joining two stored things: the ore cache, which gives
 * the types and their prices, and one stock counter per ore id. Every public method starts from
 * CachedOreIds, so stock under an id that the cache lacks is neither counted, valued nor sold.
 * Nothing is kept between calls; each one reads and parses the cache again.
 */
#include "game/discoveries/ui/OreStock.h"

#include <algorithm>

#include "game/core/store/Player.h"
#include "game/discoveries/Ore.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/CatalogueKeys.h"

namespace game {

namespace {

std::int32_t Stock(const std::string& id) {
    return Player::Get(CatalogueKeys::kOreStock.For(id));
}

// The price the sale uses: that of the last cached record of the type.
std::int32_t CachedPrice(const std::string& id) {
    std::int32_t price = 0;
    for (const auto& text : Player::GetStringArray(ShopManager::kOresCache)) {
        const auto ore = Ore::FromText(text);
        // The loop runs on after a match so that a later record overrides an earlier one: prices
        // 5, then 8, give 8. An id without a readable record gives 0.
        if (ore && ore->id == id) price = ore->price;
    }
    return price;
}

}  // namespace

std::vector<std::string> OreStock::CachedOreIds() {
    std::vector<std::string> ids;
    for (const auto& text : Player::GetStringArray(ShopManager::kOresCache)) {
        const auto ore = Ore::FromText(text);
        if (!ore || ore->id.empty()) continue;
        if (std::find(ids.begin(), ids.end(), ore->id) == ids.end()) ids.push_back(ore->id);
    }
    return ids;
}

std::int64_t OreStock::Count() {
    std::int64_t n = 0;
    for (const auto& id : CachedOreIds()) n += Stock(id);
    return n;
}

std::int64_t OreStock::Value() {
    const bool better = Player::IsUnlocked(ShopManager::kGreaterValuation);
    std::int64_t total = 0;
    for (const auto& id : CachedOreIds()) {
        total += ShopManager::SaleTotal(Stock(id), ShopManager::GetOreUnitPrice(CachedPrice(id), better));
    }
    return total;
}

void OreStock::SellAll() {
    std::vector<std::string> inStock;
    for (const auto& id : CachedOreIds()) {
        if (Stock(id) > 0) inStock.push_back(id);
    }
    ShopManager::SellAllOres(inStock);
}

}  // namespace game
