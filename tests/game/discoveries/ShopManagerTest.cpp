/*
 * Checks what each kind of sale pays and leaves behind: counted discoveries sold by key, single
 * full records, runs over many records, and ores. The tests put their stock in the player data,
 * call ShopManager and compare money, counters, missions and experience with hand-worked numbers.
 * A price lookup that fails must throw before the stock is touched. A run only starts in the call
 * and goes on as frames pass, so those tests pass a world to UseWorld and step it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/World.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/StarPriceMapping.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;
using ShopTest = game::test::DiscoveryFixture;

namespace {

int Get(const std::string& key) {
    return Player::GetInt(key, 0);
}
int64_t Earned() {
    return Player::GetLong("stats_total_earned", 0);
}

// SaveStar also raises the sold total of the type, so tests that read that counter expect one for
// storing and one for selling.
void Store(const std::string& name, int classNumber, const std::string& type, float multiplier = 1.f) {
    StarEntity e(name, {}, {}, {}, classNumber, type, multiplier);
    StarCatalogue::SaveStar(name, e);
}

// Gives the message of what f throws, or an empty string when it returns normally, so a comparison
// with a message also fails if nothing was thrown.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(StarPriceMapping, EveryCountKeyIsListedWithItsMissionAndBetterClassesPayMore) {
    const std::pair<const char*, const char*> kinds[] = {{"asteroid", "sell_first_asteroid"},
                                                         {"planet", "sell_first_planet"},
                                                         {"galaxy", "sell_first_galaxy"}};
    for (auto [type, mission] : kinds) {
        // Starting at INT_MAX lets class 0 pass the comparison; from there each class has to cost
        // strictly less than the one before.
        int previous = INT_MAX;
        for (int c = 0; c <= 3; ++c) {
            const std::string key = std::string(type) + "_class_" + std::to_string(c);
            const auto& entry = StarPriceMapping::Lookup(key);
            EXPECT_EQ(entry.missionId, mission) << key;
            EXPECT_GT(entry.price, 0) << key;
            EXPECT_LT(entry.price, previous) << key;
            previous = entry.price;
        }
    }
    EXPECT_EQ(StarPriceMapping::DefaultPrices().size(), 12u);
    EXPECT_EQ(ErrorOf([] { StarPriceMapping::Lookup("moon_class_0"); }), "Price not found");
}

TEST_F(ShopTest, CountSalePaysCountTimesPriceAndSignalsItsMission) {
    // With GreaterValuation a counted discovery pays a tenth more here: 400 becomes 440 and 10
    // becomes 11.
    const struct {
        const char* key;
        int count;
        bool better;
        int money;
        const char* mission;
    } cases[] = {
        {"planet_class_0", 7, false, 7 * 400, "sell_first_planet"},
        {"planet_class_0", 7, true, 7 * 440, "sell_first_planet"},
        {"asteroid_class_3", 5, true, 5 * 11, "sell_first_asteroid"},
        {"galaxy_class_3", 2, false, 2 * 500, "sell_first_galaxy"},
        {"galaxy_class_0", 0, false, 0, "sell_first_galaxy"},   // nothing to sell: mission and XP still
        {"planet_class_2", -4, false, 0, "sell_first_planet"},  // a count below 0 never takes money away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.count));
        Player::SetMoney(1000);
        if (c.better)
            Player::UnlockItem("GreaterValuation");
        else
            Player::LockItem("GreaterValuation");
        // The same mission occurs in several rows, so it is locked again; otherwise the check
        // below could pass on an earlier row's unlock.
        Player::LockItem(c.mission);
        const std::string type = std::string(c.key).substr(0, std::string(c.key).find('_'));
        const int soldBefore = Get("stats_total_star_sell_type_" + type);
        const int xpBefore = XPTotal();
        Player::SetInt(c.key, c.count);

        ShopManager::SellStarLiteMethod(c.key);
        EXPECT_EQ(Money(), 1000 + c.money);
        EXPECT_EQ(Get(c.key), 0);
        // The sold total grows by the count and not by the number of sales, and a count of -4 adds
        // 0.
        EXPECT_EQ(Get("stats_total_star_sell_type_" + type), soldBefore + std::max(c.count, 0));
        EXPECT_TRUE(Player::IsUnlocked(c.mission));
        EXPECT_EQ(XPTotal(), xpBefore + 1);
    }
}

TEST_F(ShopTest, CountSaleOfAnUnlistedKeyChangesNothing) {
    Player::SetInt("moon_class_0", 9);
    // The price lookup has to come before the count is cleared: the throw leaves all 9 in stock.
    EXPECT_EQ(ErrorOf([] { ShopManager::SellStarLiteMethod("moon_class_0"); }), "Price not found");
    EXPECT_EQ(Get("moon_class_0"), 9);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(XPTotal(), 0);
}

// count × price is worked out in 64 bits and clamped before it reaches the accumulator.
TEST_F(ShopTest, HugeCountSaleSaturatesInsteadOfWrapping) {
    // 1 << 22 is 4194304, and at 2000 each that makes 8388608000. This is past INT_MAX and would
    // come out as -201326592 in 32 bits, so the clamp must act on the wide product.
    const struct {
        int count;
        bool better;
    } cases[] = {{INT_MAX, false}, {INT_MAX, true}, {1 << 22, false}};
    for (const auto& c : cases) {
        Player::SetMoney(0);
        Player::SetLong("stats_total_earned", 0);
        if (c.better)
            Player::UnlockItem("GreaterValuation");
        else
            Player::LockItem("GreaterValuation");
        Player::SetInt("galaxy_class_0", c.count);
        ShopManager::SellStarLiteMethod("galaxy_class_0");
        EXPECT_EQ(Earned(), INT_MAX) << c.count;
        EXPECT_GT(Money(), 0) << c.count;
    }
    // Here even a 64-bit product would overflow, so clamping a finished product would not be
    // enough. A negative price gives zero.
    EXPECT_EQ(ShopManager::SaleTotal(INT64_MAX, INT64_MAX), INT_MAX);
    EXPECT_EQ(ShopManager::SaleTotal(3, -5), 0);
}

TEST_F(ShopTest, PriceEntryWithoutMissionUnlocksNothing) {
    sa::World world;
    UseWorld(world);
    auto* mapping = world.CreateObject("Prices")->AddComponent<StarPriceMapping>();
    // A mapping in the world takes the place of the default prices: two planets pay 2 * 30 here
    // and not 2 * 250.
    mapping->prices = {{"planet_class_1", 30, ""}};
    Player::SetInt("planet_class_1", 2);
    ShopManager::SellStarLiteMethod("planet_class_1");
    EXPECT_EQ(Money(), 60);
    EXPECT_FALSE(Player::HasKey(""));
    EXPECT_FALSE(Player::HasKey("_wunlocked"));
    EXPECT_FALSE(Player::IsUnlocked("sell_first_planet"));
    EXPECT_EQ(Get("stats_total_missions_completed"), 0);
}

TEST_F(ShopTest, FullRecordPriceFollowsTypeClassAndMultiplier) {
    // In these rows a multiplier above 1 scales the base price by 1 + multiplier / 2: planet class
    // 1 at 1.5 pays 1200 * 1.75 = 2100, or 1400 * 1.75 = 2450 with the better price. At 1 or below
    // the base stays as it is, so 0.5 still gives 2000. The classes outside 0 to 3 fall back to
    // 100 for a planet and 10 for an asteroid, which the better price does not raise, and the
    // galaxy is worth 0 as a full record.
    const struct {
        const char* type;
        int classNumber;
        float multiplier;
        int price;
        int better;
    } cases[] = {
        {"planet", 0, 1.f, 2000, 2200},  {"planet", 1, 1.f, 1200, 1400},   {"planet", 2, 1.f, 800, 1000},
        {"planet", 3, 1.f, 400, 600},    {"asteroid", 3, 1.f, 40, 60},     {"asteroid", 0, 1.f, 200, 220},
        {"planet", 5, 1.f, 100, 100},    {"asteroid", -1, 1.f, 10, 10},    {"galaxy", 0, 1.f, 0, 0},
        {"planet", 1, 1.5f, 2100, 2450}, {"planet", 0, 1.01f, 3010, 3311}, {"planet", 0, 0.5f, 2000, 2200},
    };
    for (const auto& c : cases) {
        const StarEntity e("x", {}, {}, {}, c.classNumber, c.type, c.multiplier);
        EXPECT_EQ(ShopManager::GetStarPrice(e, false), c.price)
            << c.type << c.classNumber << " " << c.multiplier;
        EXPECT_EQ(ShopManager::GetStarPrice(e, true), c.better)
            << c.type << c.classNumber << " " << c.multiplier;
    }
}

TEST_F(ShopTest, SellingOneRecordPaysRemovesItAndSignalsTheFirstSale) {
    Store("Kepler-1500", 1, "planet", 1.5f);
    Store("Gliese-1600", 3, "asteroid");
    // With true as the last argument no coin effect is shown, so only the 40 of the second sale
    // reaches coinEffects. The money is paid either way.
    ShopManager::SellStar("Kepler-1500", {}, true);
    ShopManager::SellStar("Gliese-1600", {}, false);
    EXPECT_EQ(Money(), 2100 + 40);
    EXPECT_EQ(coinEffects, std::vector<int>{40});
    EXPECT_TRUE(Player::IsUnlocked("sell_first_planet"));
    EXPECT_TRUE(Player::IsUnlocked("sell_first_asteroid"));
    EXPECT_TRUE(StarCatalogue::GetStarNames().empty());
    EXPECT_EQ(XPTotal(), 2);

    // A record already sold (or never stored) sells for nothing and gives nothing.
    ShopManager::SellStar("Kepler-1500", {}, true);
    ShopManager::SellStar("Newton-9", {}, true);
    EXPECT_EQ(Money(), 2140);
    EXPECT_EQ(XPTotal(), 2);
    EXPECT_EQ(Get("stats_total_star_sell_type_planet"), 2);
}

TEST_F(ShopTest, ClassRunSellsOneRecordPerPhysicsStep) {
    sa::World world;
    UseWorld(world);
    Store("P-a", 0, "planet");
    Store("P-b", 1, "planet");
    Store("P-c", 0, "planet");
    Store("A-a", 0, "asteroid");
    ShopManager::SellPlanetsWithClass(0);
    const auto classZeroLeft = [] {
        int n = 0;
        for (const auto& d : StarCatalogue::GetStarJSONListOfType("planet")) n += d["classNumber"] == 0;
        return n;
    };
    int left = classZeroLeft();
    EXPECT_EQ(left, 2);  // nothing is sold before the first step
    for (int i = 0; i < 6; ++i) {
        world.Frame(world.fixedDeltaTime());
        // left still holds the value from before this frame, so the check allows at most one
        // record to go per frame.
        EXPECT_GE(classZeroLeft(), left - 1);
        left = classZeroLeft();
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Money(), 2 * 2000);
    // P-b is a planet of another class and A-a a class 0 asteroid; both must stay, in storing
    // order.
    EXPECT_EQ(StarCatalogue::GetStarNames(), (std::vector<std::string>{"P-b", "A-a"}));
    EXPECT_EQ(coinEffects, std::vector<int>{100});  // one effect when the run ends, none per record
}

// Runs that overlap (sell-all pressed twice, or a list entry during a run) sell each record once.
TEST_F(ShopTest, OverlappingRunsNeverSellARecordTwice) {
    sa::World world;
    UseWorld(world);
    for (int c = 0; c <= 3; ++c) Store("P-" + std::to_string(c), c, "planet");
    ShopManager::SellAllPlanets();
    ShopManager::SellAllPlanets();
    // This sale takes effect at once, so the runs have to cope with P-2 being gone before they
    // take their first step.
    ShopManager::SellStar("P-2", {}, false);
    for (int i = 0; i < 20; ++i) world.Frame(world.fixedDeltaTime());
    EXPECT_EQ(Money(), 2000 + 1200 + 800 + 400);
    // Four for storing the records and four for selling them; counting a second sale would push it
    // past 8.
    EXPECT_EQ(Get("stats_total_star_sell_type_planet"), 8);
    EXPECT_EQ(Get("planet_count"), 0);
    EXPECT_TRUE(StarCatalogue::GetStarNames().empty());
}

TEST_F(ShopTest, SellAllOnAnEmptyListDoesNothing) {
    sa::World world;
    UseWorld(world);
    ShopManager::SellAllPlanets();
    for (int i = 0; i < 5; ++i) world.Frame(world.fixedDeltaTime());
    EXPECT_TRUE(coinEffects.empty());
    EXPECT_EQ(world.FindObject("AsyncForeach"), nullptr);
    EXPECT_EQ(Money(), 0);
}

TEST_F(ShopTest, OreSaleUsesTheLastCachedPrice) {
    Player::AddToPrefStringArray(ShopManager::kOresCache,
                                 R"({"id":"gold","price":100,"planetClass":1,"identifier":"Gold"})");
    Player::AddToPrefStringArray(ShopManager::kOresCache,
                                 R"({"id":"iron","price":7,"planetClass":3,"identifier":"Iron"})");
    Player::AddToPrefStringArray(ShopManager::kOresCache,
                                 R"({"id":"gold","price":250,"planetClass":1,"identifier":"Gold"})");
    // The raised price is rounded down for one piece before it is multiplied: iron goes from 7 to
    // 7.7 and back to 7, so ten pay 70 and not 77.
    const struct {
        const char* ore;
        int count;
        bool better;
        int money;
    } cases[] = {
        {"gold", 3, false, 750}, {"gold", 3, true, 3 * 275}, {"iron", 10, true, 10 * 7},  // floor(7.7)
        {"iron", 0, false, 0},   {"iron", -2, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ore) + " " + std::to_string(c.count));
        Player::SetMoney(0);
        if (c.better)
            Player::UnlockItem("GreaterValuation");
        else
            Player::LockItem("GreaterValuation");
        Player::SetInt(std::string("count_") + c.ore, c.count);
        ShopManager::SellOre(c.ore);
        EXPECT_EQ(Money(), c.money);
        EXPECT_EQ(Get(std::string("count_") + c.ore), 0);  // sold, or nothing (a negative stock reads as none)
    }

    Player::SetInt("count_silver", 4);
    // Silver has stock but no cached price, so the sale throws and the 4 pieces stay.
    EXPECT_EQ(ErrorOf([] { ShopManager::SellOre("silver"); }), "No ore found");
    EXPECT_EQ(Get("count_silver"), 4);

    Player::LockItem("GreaterValuation");
    Player::SetMoney(0);
    Player::SetInt("count_gold", 1);
    Player::SetInt("count_iron", 2);
    ShopManager::SellAllOres({"gold", "iron"});
    EXPECT_EQ(Money(), 250 + 14);
}
