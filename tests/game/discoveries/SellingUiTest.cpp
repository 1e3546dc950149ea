/*
 * Checks selling by whole class and everything at once, and the row that shows one class. The
 * tests fill the stored counters, full records and ore cache, compare the quoted value with a
 * hand-worked sum, start the sale and then advance the world, because full records are sold over
 * physics steps and not inside the call. Quote and payout must agree. The last test wires a row to
 * its labels and button by hand and follows it from empty to stocked and, after a tap, back to
 * empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/ui/ClassSale.h"
#include "game/discoveries/ui/OreStock.h"
#include "game/discoveries/ui/SellRow.h"
#include "game/presentation/buttons/PressButton.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;

namespace {

class SellingUiTest : public game::test::DiscoveryFixture {
  protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(world.fixedDeltaTime());
    }
    // Storing a full record also raises its class count by one. SaveStar draws another name when
    // the one given is taken, and that name would be lost here with the local entity, so callers
    // pass a name that is not yet stored.
    static void StoreFull(const std::string& name, int classNumber, const std::string& type) {
        StarEntity e(name, {}, {}, {}, classNumber, type);
        StarCatalogue::SaveStar(name, e);
    }
    static int Get(const std::string& key) { return Player::GetInt(key, 0); }

    sa::World world;
};

}  // namespace

// Full records are part of their class count: the class sale pays each discovery once, whatever mix
// of full records and counted ones the class holds.
TEST_F(SellingUiTest, ClassSalePaysEachDiscoveryOnce) {
    // The value is summed per kind: in the first row two full records at 1200 and three counted
    // planets at 250 make 3150. The better rows use the raised price, 2200 for the full planet and
    // 11 for each counted asteroid.
    const struct {
        const char* type;
        int classNumber;
        int fullRecords;
        int countedOnly;
        bool better;
        int value;
    } cases[] = {
        {"planet", 1, 2, 3, false, 2 * 1200 + 3 * 250}, {"planet", 0, 1, 0, true, 2200},
        {"asteroid", 3, 0, 20, false, 20 * 10},         {"asteroid", 3, 0, 20, true, 20 * 11},
        {"asteroid", 2, 3, 1, false, 3 * 80 + 15},      {"galaxy", 3, 0, 1, false, 500},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.classNumber));
        // The unlock is stored player state, so each case sets or clears it; otherwise the third
        // case would still get the raised prices of the second.
        if (c.better)
            Player::UnlockItem("GreaterValuation");
        else
            Player::LockItem("GreaterValuation");
        const std::string key = std::string(c.type) + "_class_" + std::to_string(c.classNumber);
        for (int i = 0; i < c.fullRecords; ++i) StoreFull("R-" + std::to_string(n++), c.classNumber, c.type);
        Player::IncreaseInt(key, c.countedOnly);
        ASSERT_EQ(Get(key), c.fullRecords + c.countedOnly);
        EXPECT_EQ(ClassSale::CountedOnly(c.type, c.classNumber), c.countedOnly);
        EXPECT_EQ(ClassSale::Value(c.type, c.classNumber), c.value);

        Player::SetMoney(0);
        ClassSale::Sell(c.type, c.classNumber);
        ClassSale::Sell(c.type, c.classNumber);  // a second tap while the run goes on changes nothing
        // One record goes per step, so the two extra steps leave room for the run to finish.
        Steps(c.fullRecords + 2);
        EXPECT_FALSE(ClassSale::IsRunning(c.type, c.classNumber));
        EXPECT_EQ(Money(), c.value);
        EXPECT_EQ(Get(key), 0);
        EXPECT_TRUE(ClassSale::FullRecordNames(c.type, c.classNumber).empty());
        EXPECT_FALSE(ClassSale::HasSomethingToSell(c.type, c.classNumber));
    }
}

TEST_F(SellingUiTest, SellEverythingSellsWhatWaitsAndPaysNoExperienceForEmptyClasses) {
    Player::SetInt("asteroid_class_0", 5);
    Player::SetInt("planet_class_3", 2);
    StoreFull("P-1", 2, "planet");
    Player::AddToPrefStringArray(ShopManager::kOresCache,
                                 R"({"id":"gold","price":100,"planetClass":1,"identifier":"Gold"})");
    Player::AddToPrefStringArray(ShopManager::kOresCache,
                                 R"({"id":"iron","price":7,"planetClass":3,"identifier":"Iron"})");
    Player::AddToPrefStringArray(ShopManager::kOresCache,
                                 R"({"id":"gold","price":120,"planetClass":1,"identifier":"Gold"})");
    // Only gold gets a stock. Iron has a cached price but no count, so it is listed below and adds
    // nothing to Count or Value.
    Player::SetInt("count_gold", 3);
    EXPECT_EQ(OreStock::CachedOreIds(), (std::vector<std::string>{"gold", "iron"}));
    EXPECT_EQ(OreStock::Count(), 3);
    EXPECT_EQ(OreStock::Value(), 3 * 120);  // the last cached price counts
    // Five asteroids at 40, two planets at 100, the full planet at 800 and three gold at 120 come
    // to 200 + 200 + 800 + 360 = 1560.
    const std::int64_t expected = 5 * 40 + 2 * 100 + 800 + 3 * 120;
    EXPECT_EQ(ClassSale::EverythingValue(), expected);
    // The one-pass total agrees with the classes the selling panel lists one by one.
    std::int64_t byClass = OreStock::Value();
    for (const char* type : ClassSale::kTypes)
        for (int c = 0; c < ClassSale::kClasses; ++c) byClass += ClassSale::Value(type, c);
    EXPECT_EQ(byClass, expected);

    ClassSale::SellEverything();
    Steps(4);
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(ClassSale::EverythingValue(), 0);
    EXPECT_EQ(Get("count_gold"), 0);
    EXPECT_EQ(XPTotal(), 3);  // one per class sold: the empty classes were left alone
    EXPECT_TRUE(Player::IsUnlocked("sell_first_asteroid"));
    EXPECT_TRUE(Player::IsUnlocked("sell_first_planet"));
    EXPECT_FALSE(Player::IsUnlocked("sell_first_galaxy"));
}

TEST_F(SellingUiTest, RowShowsCountAndPriceAndSellsOnlyWhatThereIs) {
    sa::GameObject* o = world.CreateObject("Row");
    auto* count = world.CreateObject("Count", o)->AddComponent<sa::Label>();
    auto* price = world.CreateObject("Price", o)->AddComponent<sa::Label>();
    auto* sell = world.CreateObject("Sell", o)->AddComponent<PressButton>();
    auto* row = o->AddComponent<SellRow>();
    row->type = "galaxy";
    row->classNumber = 0;
    row->count = sa::Handle<sa::Label>(count);
    row->price = sa::Handle<sa::Label>(price);
    row->sell = sa::Handle<PressButton>(sell);
    world.Frame(0.02f);
    EXPECT_EQ(count->text(), "0");
    EXPECT_EQ(price->text(), Player::FormatNumber(2000));
    EXPECT_FALSE(sell->enabled);  // nothing to sell: no free experience for a tap

    Player::SetInt("galaxy_class_0", 12500);
    Player::UnlockItem("GreaterValuation");
    // Later changes are picked up at the refresh interval, so this frame has to last
    // refreshSeconds for the new count to show.
    world.Frame(row->refreshSeconds);
    EXPECT_EQ(count->text(), Player::FormatNumber(12500));
    // The price is for one piece, 2000 raised to 2200, and not the total for all 12500.
    EXPECT_EQ(price->text(), Player::FormatNumber(2200));
    EXPECT_TRUE(sell->enabled);

    sell->onClick.Invoke();
    // No frame runs between the tap and these checks, so the tap itself must both sell and redraw
    // the row.
    EXPECT_EQ(Get("galaxy_class_0"), 0);
    EXPECT_EQ(count->text(), "0");
    EXPECT_FALSE(sell->enabled);
}
