/*
 * Works out what a discovery or an ore stock is worth, pays the player and then clears what was
 * sold. The sale methods share one order: read the stock or record, find its price, add the money,
 * and only then reset the count or remove the record. Prices come from small helpers without side
 * effects, each of which takes the GreaterValuation unlock as a flag. Class sales go through
 * AsyncForeach and end in SellStar for each name, so single and bulk sales pay alike. All state
 * lives in Player and StarCatalogue.
 */
#include "game/discoveries/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/util/FloatMath.h"
#include "engine/core/World.h"
#include "game/core/economy/IBuySound.h"
#include "game/core/economy/IRewardEffects.h"
#include "game/core/startup/AsyncForeach.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/Ore.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/StarEntity.h"
#include "game/discoveries/StarPriceMapping.h"
#include "game/core/signals/MissionSignal.h"

namespace game {

namespace {

// The coin numbers feed only the money effect and have no part in the amount paid.
constexpr int kLiteSaleCoins = 6;
constexpr int kStarSaleCoins = 40;
constexpr int kClassRunCoins = 100;
constexpr int kOreSaleEffectWorth = 40;

void PlayBuySound() {
    if (auto* sound = sa::World::CurrentService<IBuySound>()) sound->PlayBuySound();
}

// Lower class numbers are worth more: class 0 gives 20, or 22 with the better valuation, and class
// 3 gives 4 or 6. The range check guards the table index. A class outside 0 to 3, such as the -1
// of a record without a readable class, gets factor 1.
int ClassFactor(int classNumber, bool greaterValuation) {
    static constexpr int kFactors[4] = {20, 12, 8, 4};
    static constexpr int kBetterFactors[4] = {22, 14, 10, 6};
    if (classNumber < 0 || classNumber > 3) return 1;
    return (greaterValuation ? kBetterFactors : kFactors)[classNumber];
}

}  // namespace

ShopManager* ShopManager::GetShopManager() {
    static sa::Handle<ShopManager> remembered;
    return FindManager(remembered);
}

// Shows nothing when particles are switched off or no effects service is bound.
void ShopManager::MoneyEffect(sa::Vec3 pos, int coins) {
    if (Player::IsParticlesEnabled())
        if (auto* effects = sa::World::CurrentService<IRewardEffects>()) effects->MoneyEffect(pos, coins);
}

std::int32_t ShopManager::SaleTotal(std::int64_t count, std::int64_t unitPrice) {
    if (count < 1 || unitPrice < 1) return 0;
    // Both factors fit in 32 bits here, so the product fits in 64.
    const std::int64_t c = std::min<std::int64_t>(count, INT32_MAX);
    // The result is capped instead of wrapping: 3 pieces at 50 give 150, but 50000 at 50000 would
    // be 2500000000 and gives 2147483647.
    const std::int64_t u = std::min<std::int64_t>(unitPrice, INT32_MAX);
    return sa::FloatMath::SaturateToInt32(c * u);
}

std::int64_t ShopManager::GetLiteUnitPrice(std::int64_t price, bool greaterValuation) {
    if (!greaterValuation) return price;
    // The extra tenth is rounded down on its own, so 15 becomes 16 and any price from 1 to 9 gains
    // nothing.
    return price + static_cast<std::int64_t>(std::floor(static_cast<double>(price) * 0.1));
}

std::int32_t ShopManager::GetOreUnitPrice(std::int32_t price, bool greaterValuation) {
    if (!greaterValuation) return price;
    const float p = static_cast<float>(price);
    // The tenth is added before rounding down, so 15 becomes 16.5 and then 16. The clamp keeps a
    // very large price within the integer range.
    return sa::FloatMath::FloorToIntClamped(sa::FloatMath::MulAdd(p, 0.1f, p));
}

std::int32_t ShopManager::GetStarPrice(const StarEntity& entity, bool greaterValuation) {
    // An unknown type has base 0, so its price is 0 whatever its class or multiplier.
    const int base = entity.type == "planet" ? 100 : entity.type == "asteroid" ? 10 : 0;
    std::int32_t price = base * ClassFactor(entity.classNumber, greaterValuation);
    if (entity.revenueMultiplier > 1.f) {
        // Only a multiplier above 1 adds a bonus, taken on half the class price. A class 3 planet
        // without the better valuation costs 100 * 4 = 400; with multiplier 1.5 the bonus is 1.5 *
        // 200 = 300, which makes 700.
        const float bonus = entity.revenueMultiplier * static_cast<float>(price / 2);
        price = sa::FloatMath::SaturatingAdd(price, sa::FloatMath::FloorToIntClamped(bonus));
    }
    return price;
}

void ShopManager::SellStarLiteMethod(std::string_view type, sa::Vec3 buttonPos) {
    PlayBuySound();
    const std::string key(type);
    const Key<std::int32_t> count = CatalogueKeys::CountByName(key);
    const std::int32_t n = Player::Get(count);
    const auto& entry = StarPriceMapping::Lookup(key);  // throws before anything is paid or reset
    const bool better = Player::IsUnlocked(kGreaterValuation);
    const std::int32_t total = SaleTotal(n, GetLiteUnitPrice(entry.price, better));
    if (total > 0) Player::AddMoney(total);
    MoneyEffect(buttonPos, kLiteSaleCoins);
    // Takes the part before the first underscore, so "planet_class_2" counts towards "planet". A
    // key without an underscore is used whole, because substr accepts npos as its length.
    const std::string baseType = key.substr(0, key.find('_'));
    if (!entry.missionId.empty()) {
        Player::UnlockItem(entry.missionId);
        MissionSignal::TryAndUnlockOne(entry.missionId);
    }
    Player::Increase(CatalogueKeys::SoldTotal(baseType), n);
    // Reset only after n has been paid and added to the sold total. Both use the value read at the
    // start, so they agree with each other.
    Player::Set(count, 0);
    Player::AddtXP(1, buttonPos, true, true);
}

void ShopManager::SellStar(std::string_view name, sa::Vec3 buttonPos, bool particles) {
    if (!StarCatalogue::HasStar(name)) return;  // already sold
    // The price needs only type, class and multiplier, so the picture is not decoded. The record
    // must be read before SetSelledPlanet removes it.
    const StarEntity entity(StarCatalogue::LoadStar(name), false);
    PlayBuySound();
    const std::int32_t price = std::max(GetStarPrice(entity, Player::IsUnlocked(kGreaterValuation)), 0);
    sa::Log::Info("Sell for: " + std::to_string(price));
    if (price > 0) Player::AddMoney(price);
    if (particles) MoneyEffect(buttonPos, kStarSaleCoins);
    StarCatalogue::SetSelledPlanet(name);
    Player::AddtXP(1, buttonPos, true, true);
}

void ShopManager::SellStarClass(int classNum, std::string_view type, sa::Vec3 endEffectPos) {
    const auto records = StarCatalogue::GetStarJSONListOfType(type);
    if (records.empty()) return;
    std::vector<std::string> names;
    names.reserve(records.size());
    for (const auto& r : records) {
        // The default of -1 keeps a record without a class out of the runs for classes 0 to 3.
        // Names are gathered first because each sale changes the catalogue list.
        if (sa::Json::GetInt(r, "classNumber", -1) == classNum)
            names.push_back(sa::Json::GetString(r, "name"));
    }
    const std::string sellType(type);
    // The callbacks hold their own copies of the type, class and position, since they can run
    // after this call has returned and the caller's text is gone.
    AsyncForeach::Run(
        names,
        [sellType, classNum](const std::string& name) {
            // Another run or a list entry may have sold it since the list was read.
            if (StarCatalogue::IsSelledPlanet(name)) return;
            // Loaded again because the name may by now belong to a new record of another class,
            // which this run must leave alone.
            const StarEntity entity = StarCatalogue::GetStarEntity(name, false);
            if (entity.classNumber != classNum) return;
            sa::Log::Info("Planet: " + entity.type + " Type: " + sellType);
            // Particles are off for the single sales; the run shows one effect when it ends.
            SellStar(name, sa::Screen::center(), false);
        },
        [endEffectPos] { MoneyEffect(endEffectPos, kClassRunCoins); });
}

void ShopManager::SellPlanetsWithClass(int classNum, sa::Vec3 endEffectPos) {
    SellStarClass(classNum, "planet", endEffectPos);
}

void ShopManager::SellAsteroidsWithClass(int classNum, sa::Vec3 endEffectPos) {
    SellStarClass(classNum, "asteroid", endEffectPos);
}

void ShopManager::SellAllPlanets(sa::Vec3 endEffectPos) {
    // The runs filter by class, so no planet is picked for two of them. Planets with a class
    // outside 0 to 3 stay in the catalogue.
    for (int c = 0; c <= 3; ++c) SellPlanetsWithClass(c, endEffectPos);
}

void ShopManager::SellOre(std::string_view oreType, sa::Vec3 pos) {
    const Key<std::int32_t> countKey = CatalogueKeys::kOreStock.For(oreType);
    const std::int32_t n = Player::Get(countKey);
    std::optional<std::int32_t> cached;
    for (const auto& text : Player::GetStringArray(kOresCache)) {
        // The loop has no early exit, so a later record with the same id replaces the price of an
        // earlier one. Unreadable entries are skipped.
        const auto ore = Ore::FromText(text);
        if (ore && ore->id == oreType) cached = ore->price;
    }
    if (!cached) throw sa::Error("No ore found");
    const std::int32_t price = GetOreUnitPrice(*cached, Player::IsUnlocked(kGreaterValuation));
    sa::Log::Info(std::to_string(std::int64_t{n} * price));
    // Comes after the price lookup, so an uncached ore type throws even when its stock is empty.
    if (n < 1) return;
    const std::int32_t total = SaleTotal(n, price);
    if (total > 0) Player::AddMoney(total);
    Player::AddtMoney(kOreSaleEffectWorth, pos, false, false);
    Player::Set(countKey, 0);
}

void ShopManager::SellOre(std::string_view oreType) {
    SellOre(oreType, sa::Screen::center());
}

void ShopManager::SellAllOres(const std::vector<std::string>& oreTypeNames) {
    // An uncached type throws and ends the loop; ores sold before it stay sold and later ones keep
    // their stock.
    for (const auto& name : oreTypeNames) SellOre(name, sa::Screen::center());
}

}  // namespace game
