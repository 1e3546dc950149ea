/*
 * Exercises the planet explorer table from purchase to mined ore, along with the ore map that
 * displays the result. A table mines when a target planet is set that robots have reached; the ore
 * then lands in the player's stock, which the tests read back by ore id or by planet class. Cycle
 * timing is checked by stepping frames to just before and just after the expected end. Collected
 * totals pass through the statistics object and need a flush before they are read, while stock and
 * experience are read directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Label.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/store/Player.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/ui/OreStock.h"
#include "game/tables/TableKeys.h"
#include "game/tables/exploration/OreMap.h"
#include "game/tables/exploration/TPlanetExplorator.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "game/tables/service/ServiceKinds.h"
#include "game/tables/upgrades/UpgradeEntry.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

// Class 2 matters: the tests expect mined ore in that class and the map's mark at index 2.
const StarEntity2 kGliese{"Gliese-23456", 2, "planet"};

class ExplorerTableTest : public game::test::TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        ServiceKinds::Register();
        // The collected-ores total is read back from the player store after a flush, so its key is
        // registered with the statistics first.
        stats->AddDataReceiver(TableKeys::kOresCollected.name());
        // This list is static and outlives a test. Without the reset, explorers bought by earlier
        // tests would add to the 16 entries counted below.
        TPlanetExplorator::cachedOreTypeNames.clear();
    }
    TPlanetExplorator* BuyExplorer(const char* id = "ExtraplanetaryExplorationTable1") {
        auto* table = dynamic_cast<TPlanetExplorator*>(Buy("TPlanetExplorator", id));
        // The ores are filled in before the first frame, because the table publishes its catalogue
        // when it starts.
        if (table) table->ores = TPlanetExplorator::DefaultOres();
        Frames(1);
        return table;
    }
    // A robot expedition reached the planet.
    static void RobotsReach(const StarEntity2& planet) {
        // Two records are written: the featured planet's key, "featured_planet2" for class 2, and
        // the list of planets robots can work on. Neither sets a table's target, which takes a
        // separate SetPlanetTarget call.
        Player::Set(CatalogueKeys::kCurrentFeaturedPlanet, "featured_planet" + std::to_string(planet.classNumber));
        StarCatalogue::AddToAvailableRobotPlanets(planet);
    }
    // Sums over the default ores and not over a table's own list, so ore is still counted after a
    // test has removed entries from that table.
    static int Stock() {
        int n = 0;
        for (const Ore& ore : TPlanetExplorator::DefaultOres()) n += Player::Get(CatalogueKeys::kOreStock.For(ore.id));
        return n;
    }
    static int StockOfClass(int classNumber) {
        int n = 0;
        for (const Ore& ore : TPlanetExplorator::DefaultOres())
            if (ore.planetClass == classNumber) n += Player::Get(CatalogueKeys::kOreStock.For(ore.id));
        return n;
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame)); }
    int Xp() { return Player::GetInt("stats_total_xp", 0); }
};

}  // namespace

TEST_F(ExplorerTableTest, PublishesItsOreCatalogueAndItsUpgradesAtStart) {
    Player::AddToPrefStringArray(CatalogueKeys::kOresCache, R"({"id":"stale","price":1,"planetClass":3,"identifier":"x"})");
    TPlanetExplorator* table = BuyExplorer();
    ASSERT_NE(table, nullptr);
    const auto ids = OreStock::CachedOreIds();
    // The "stale" entry put in the cache beforehand must be gone: starting a table replaces the
    // cached catalogue and does not append to it.
    EXPECT_EQ(ids, (std::vector<std::string>{"diamond", "platinum", "gold", "titanium", "silver", "copper", "iron",
                                             "coal"}));
    EXPECT_EQ(table->GetUpgradeList(),
              (std::vector<std::string>{"upgrade_Energy", "upgrade_Miner Efficiency", "upgrade_Double Discovery",
                                        "upgrade_Bonus"}));
    EXPECT_EQ(table->GetParamFromDataAsString("class"), "3");
    EXPECT_FALSE(table->needTelescopeList);
    // A second explorer lists every id again; selling them all sells each type once.
    BuyExplorer("ExtraplanetaryExplorationTable2");
    // Two tables with eight ores each leave 16 names, so each id stands there twice. Two gold at
    // 400 must still bring 800, not 1600.
    EXPECT_EQ(TPlanetExplorator::cachedOreTypeNames.size(), 16u);
    Player::Set(CatalogueKeys::kOreStock.For("gold"), 2);
    ShopManager::SellAllOres(TPlanetExplorator::cachedOreTypeNames);
    EXPECT_EQ(Player::GetMoney(), 2 * 400);
}

// Before any expedition, and with robots on a planet but no target, nothing is mined or given and no
// error is raised; a target chosen starts a whole cycle, which mines only ores of its class.
TEST_F(ExplorerTableTest, MinesOnlyWithATargetAndOnlyOresOfItsClass) {
    TPlanetExplorator* table = BuyExplorer();
    ASSERT_NE(table, nullptr);
    const int xp = Xp();
    // Sixty seconds would cover two full 25-second cycles, so an empty stock means that mining is
    // held back and not merely late.
    Seconds(60.f);
    EXPECT_EQ(Stock(), 0);
    RobotsReach(kGliese);
    Seconds(60.f);
    EXPECT_FALSE(table->HasLiveTarget());
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(Xp(), xp);
    EXPECT_TRUE(bubbles.empty());
    // A table without a warning text passes; if it has one, it must be showing while no target is
    // set.
    EXPECT_TRUE(table->warnText.get() == nullptr || table->warnText->gameObject().activeSelf());

    table->SetPlanetTarget(kGliese);
    Seconds(24.f);
    // Had the idle time before the target counted towards the cycle, an ore would already be here
    // after 24 seconds. The next 1.5 seconds cross the 25-second mark.
    EXPECT_EQ(Stock(), 0);
    Seconds(1.5f);
    stats->Flush();
    EXPECT_EQ(Stock(), 1);
    EXPECT_EQ(StockOfClass(2), 1);
    EXPECT_EQ(Player::Get(TableKeys::kOresCollected), 1);
    EXPECT_EQ(Xp() - xp, 3);
    using Bubbles = std::vector<std::pair<std::string, int>>;
    // The experience bubble shows 4 although 3 points were stored; the two figures are checked
    // separately.
    EXPECT_EQ(bubbles, (Bubbles{{"XPTouchParticle", 4}, {"PopTouchParticle", 80}, {"MoneyTouchParticle", 25}}));
    // Four more cycles bring the stock from 1 to 5.
    Seconds(25.f * 4);
    EXPECT_EQ(StockOfClass(2), 5);
    EXPECT_EQ(Stock(), 5);

    // A target robots never reached (a stale or hand-made record) mines nothing either.
    table->SetPlanetTarget(StarEntity2("Newton-1", 0, "planet"));
    Seconds(60.f);
    EXPECT_EQ(Stock(), 5);
}

TEST_F(ExplorerTableTest, ClassWithoutOresStillGivesTheCyclesExperience) {
    TPlanetExplorator* table = BuyExplorer();
    // The ores are removed after the table has started, so the test relies on the cycle reading
    // the table's current list.
    table->ores.erase(std::remove_if(table->ores.begin(), table->ores.end(),
                                     [](const Ore& o) { return o.planetClass == 2; }),
                      table->ores.end());
    RobotsReach(kGliese);
    table->SetPlanetTarget(kGliese);
    const int xp = Xp();
    // 51 seconds hold two 25-second cycles, each giving 3 experience.
    Seconds(51.f);
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(Xp() - xp, 2 * 3);
}

TEST_F(ExplorerTableTest, EfficiencyShortensTheCycleAndDoubleDiscoveryStopsAtTwo) {
    TPlanetExplorator* table = BuyExplorer();
    RobotsReach(kGliese);
    table->SetPlanetTarget(kGliese);
    Frames(1);
    EXPECT_EQ(table->maxTime, 25.f);
    // Entry level - 1 is 25 divided by the level with the fraction dropped, for example 25 / 2 =
    // 12.5 gives 12 and 25 / 4 = 6.25 gives 6.
    const float expected[] = {25.f, 12.f, 8.f, 6.f, 5.f};  // whole seconds
    for (int level = 2; level <= 5; ++level) {
        Player::SetMoney(10000000);
        ASSERT_TRUE(TableUpgradePurchase::Buy(*table, "Miner Efficiency"));
        // The new length is read after one more frame, not straight after the purchase.
        Frames(1);
        EXPECT_EQ(table->maxTime, expected[level - 1]) << level;
    }
    Player::SetMoney(10000000);
    ASSERT_TRUE(TableUpgradePurchase::Buy(*table, "Double Discovery"));
    EXPECT_EQ(table->GetUpgradeValueOnly("Double Discovery"), 2);
    EXPECT_FALSE(TableUpgradePurchase::CanBuy(table->GetUpgrade("Double Discovery")));
    EXPECT_EQ(UpgradeEntry::PriceText(table->GetUpgrade("Double Discovery")), "Full");
    // At level 5 a cycle takes 5 seconds. From a zero counter, 5.5 seconds finish one cycle and
    // stop well short of the second at 10.
    table->counter = 0.f;
    Seconds(5.5f);
    EXPECT_EQ(StockOfClass(2), 2);  // one cycle, two ores
}

TEST_F(ExplorerTableTest, FirstOreMissionAtTheNextDayChange) {
    world->scenes().Register("SampleScene", [](sa::World& w) {
        test_support::BindMissions(w);
        w.CreateObject("Stats")->AddComponent<DataMiddleware>();
        w.CreateObject("Calendar")->AddComponent<DateEventHandler>();
    });
    // The hook has to be in place before the scene loads, since the load is what connects the
    // mission check to the new calendar.
    TPlanetExplorator::OnInitGame(world->scenes());
    world->scenes().LoadScene("SampleScene");
    auto* calendar = world->FindObjectOfType<DateEventHandler>();
    ASSERT_NE(calendar, nullptr);
    calendar->eventPerDay.Invoke();
    EXPECT_FALSE(Player::IsUnlocked("get_first_ore"));
    Player::Set(TableKeys::kOresCollected, 1);
    // Raising the total unlocks nothing by itself; the mission waits for the next day event.
    EXPECT_FALSE(Player::IsUnlocked("get_first_ore"));
    calendar->eventPerDay.Invoke();
    EXPECT_TRUE(Player::IsUnlocked("get_first_ore"));
}

// The ore map shows each ore's stock and marks the classes robots work on; a stored planet of no
// known class marks nothing.
TEST_F(ExplorerTableTest, OreMapShowsTheStockAndTheClassesWithRobots) {
    sa::GameObject* panel = world->CreateObject("OreMap");
    // The panel stays inactive while it is wired, so the map first becomes active with its ids,
    // labels and marks complete.
    panel->SetActive(false);
    auto* map = panel->AddComponent<OreMap>();
    for (const char* id : {"silver", "coal"}) {
        // Ids and labels are matched by position, so both lists must grow together.
        map->oreIds.emplace_back(id);
        map->stockLabels.emplace_back(world->CreateObject(id, panel)->AddComponent<sa::Label>());
    }
    for (std::size_t c = 0; c < OreMap::kClasses; ++c)
        map->robotMarks[c] = world->CreateObject("Robots" + std::to_string(c), panel)->handle();
    Player::Set(CatalogueKeys::kOreStock.For("silver"), 7);
    StarCatalogue::AddToAvailableRobotPlanets(kGliese);
    StarCatalogue::AddToAvailableRobotPlanets(StarEntity2{"Nowhere-1", 7, "planet"});
    panel->SetActive(true);
    EXPECT_EQ(map->stockLabels[0]->text(), "In stock: 7");
    EXPECT_EQ(map->stockLabels[1]->text(), "In stock: 0");
    for (std::size_t c = 0; c < OreMap::kClasses; ++c) EXPECT_EQ(map->robotMarks[c]->activeSelf(), c == 2) << c;
    // Mined while it is open: the next refresh shows it.
    Player::Set(CatalogueKeys::kOreStock.For("coal"), 3);
    // Just over a second is enough for an open map to pick up the new stock without being closed
    // and reopened.
    Seconds(1.1f);
    EXPECT_EQ(map->stockLabels[1]->text(), "In stock: 3");
}
