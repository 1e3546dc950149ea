#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/util/Vec3.h"
#include "game/discoveries/CatalogueKeys.h"

namespace game {

class StarEntity;

// Turns discoveries and ores into money: counted discoveries by count key, full records one by one or
// all of a class, and ore stock by ore type. No sale ever takes money away.
class ShopManager : public sa::Component {
  public:
    // Prices of the single tables (the purchase dialog uses them).
    int asteroidTablePrice = 500;
    int planetTablePrice = 5000;
    int sellerTablePrice = 1000;
    int cryptocoinMinerPrice = 10000;
    int planetexplorerPrice = 10000;
    int asteroiddefensePrice = 10000;

    static ShopManager* GetShopManager();

    // Sells the whole count under a count key ("planet_class_2") at its listed price, signals its
    // mission and gives 1 XP, also when the count is 0. Fails with "Price not found" for an unlisted
    // key before anything is paid or reset.
    static void SellStarLiteMethod(std::string_view type, sa::Vec3 buttonPos = {});

    // Sells one full record; nothing happens when it is not stored (already sold).
    static void SellStar(std::string_view name, sa::Vec3 buttonPos, bool particles = true);
    // Sells every unsold full record of a type and class, one per physics step; then one money effect
    // at `endEffectPos`. Nothing at all when the type has no records.
    static void SellStarClass(int classNum, std::string_view type, sa::Vec3 endEffectPos = {});
    static void SellPlanetsWithClass(int classNum, sa::Vec3 endEffectPos = {});
    static void SellAsteroidsWithClass(int classNum, sa::Vec3 endEffectPos = {});
    static void SellAllPlanets(sa::Vec3 endEffectPos = {});

    // Sells the stock of one ore type at the price of its last cached record. Fails with "No ore found"
    // for an uncached type before anything is paid or reset.
    static void SellOre(std::string_view oreType, sa::Vec3 pos);
    static void SellOre(std::string_view oreType);
    // SellOre at the screen centre for each type, in order (the explorer table's cached ore types).
    static void SellAllOres(const std::vector<std::string>& oreTypeNames);

    // Sale price of a full record, without and with "GreaterValuation".
    static std::int32_t GetStarPrice(const StarEntity& entity, bool greaterValuation);
    // Unit price of a counted discovery listed at `price`.
    static std::int64_t GetLiteUnitPrice(std::int64_t price, bool greaterValuation);
    // Unit price of an ore cached at `price` (single precision, as the stock screen shows it).
    static std::int32_t GetOreUnitPrice(std::int32_t price, bool greaterValuation);
    // count × unit price in 64 bits, nothing for a count or price below 1, saturated to the integer range.
    static std::int32_t SaleTotal(std::int64_t count, std::int64_t unitPrice);

    static constexpr const char* kGreaterValuation = "GreaterValuation";
    static constexpr const char* kOresCache = CatalogueKeys::kOresCache;

    // The money reward effect of a sale (only shows; the balance is not touched).
    static void MoneyEffect(sa::Vec3 pos, int coins);
};

}  // namespace game
