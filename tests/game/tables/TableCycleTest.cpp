/*
 * Measures on which frame finder tables make their first discovery, and what changes or stops
 * their cycle. Most tests buy a table, run one frame so it starts, alter its level, visibility or
 * energy, and then count frames until the discovery count moves. The energy tests place a module
 * in the world before the table, because the table has to find it when it starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/agency/energy/EEEnergyGenerator.h"
#include "game/tables/kinds/FinderTable.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class TableCycleTest : public game::test::TableFixture {
  protected:
    // Sets a level the way a purchase stores it.
    static void SetLevel(TableBehaviour& table, const std::string& title, int value) {
        // Works on a copy of the upgrade and hands it back as JSON, so the document and the level
        // go through the table's own update. No money is taken and no limit is applied here, which
        // lets the tests set levels such as -1111.
        TableUpgrade u = table.GetUpgrade(title);
        u.value = value;
        table.UpdateUpgrade(u.GetTextJSON());
    }
    int CountLogsContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
};

// The table starts on frame 1 and its frame timer ticks from that frame on with the counter at 0, so a
// cycle of T seconds at 0.25 s frames fires on frame 1 + 4T.
TEST_F(TableCycleTest, FirstDiscoveryFallsOnTheFrameTheCounterReachesTheCycle) {
    struct Case {
        const char* kind;
        const char* type;
        int efficiency;
        int frame;
    };
    // The level divides the cycle in whole seconds: 30 / 4 gives 7, so discovery falls on frame 1
    // + 28 = 29. A planet table at level 5 has 60 / 5 = 12 seconds and fires on frame 49.
    const Case cases[] = {
        {"TAsteroidFinder", "asteroid", 1, 1 + 4 * 30},
        {"TAsteroidFinder", "asteroid", 4, 1 + 4 * 7},  // 30 div 4, not 7.5
        {"TPlanetFinder", "planet", 1, 1 + 4 * 60},
        {"TPlanetFinder", "planet", 5, 1 + 4 * 12},
        {"TGalaxyFinder", "galaxy", 5, 1 + 4 * 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at efficiency " + std::to_string(c.efficiency));
        NewWorld();
        TableBehaviour* table = Buy(c.kind, std::string("T_") + c.kind + std::to_string(c.efficiency));
        ASSERT_NE(table, nullptr);
        Frames(1);
        if (c.efficiency != 1) SetLevel(*table, FinderTable::kEfficiency, c.efficiency);
        const std::string countKey = CatalogueKeys::TypeCount(c.type).name();
        // Two cases share the asteroid type, so the count is cleared to keep an earlier discovery
        // from passing for this one.
        Player::SetInt(countKey, 0);
        EXPECT_EQ(FrameOfFirstDiscovery(c.type, 2000), c.frame);
        // After the firing frame the counter holds that frame's duration.
        EXPECT_FLOAT_EQ(table->counter, kFrame);
    }
}

TEST_F(TableCycleTest, ALevelGivingNoCycleLengthFallsBackToTheFirstLevelOnce) {
    // 0 and a negative level divide to nothing; 31 divides 30 down to 0.
    for (int level : {0, -1111, 31}) {
        SCOPED_TRACE(level);
        NewWorld();
        logs.clear();
        // Adding 2000 keeps the minus sign out of the id: -1111 becomes Bad889.
        TableBehaviour* table = Buy("TAsteroidFinder", "Bad" + std::to_string(level + 2000));
        ASSERT_NE(table, nullptr);
        Frames(1);
        SetLevel(*table, FinderTable::kEfficiency, level);
        Player::Set(CatalogueKeys::TypeCount("asteroid"), 0);
        EXPECT_EQ(FrameOfFirstDiscovery("asteroid", 400), 1 + 4 * 30);
        // The level is unusable for the whole cycle of 120 frames, yet the message may appear only
        // once, not on each tick.
        EXPECT_EQ(CountLogsContaining("gives no cycle length"), 1);
    }
}

TEST_F(TableCycleTest, AMissingLevelReadsAsTheMissingMark) {
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetUpgradeValueOnly("Nothing"), TableBehaviour::kMissingLevel);
}

TEST_F(TableCycleTest, TheCycleRunsWhileTheTableIsHidden) {
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    Frames(1);
    // Hidden only after the first frame, so the table has already started and its timer must go on
    // without it being active.
    table->gameObject().SetActive(false);
    EXPECT_EQ(FrameOfFirstDiscovery("asteroid", 200), 1 + 4 * 30);
}

TEST_F(TableCycleTest, DestroyedTableLeavesNoRunningTimers) {
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    Frames(2);
    const size_t before = world->componentCount();
    world->Destroy(&table->gameObject());
    Frames(2);
    // Strictly below before - 2 means that at least three components went, so more than the
    // table's own component was removed.
    EXPECT_LT(world->componentCount(), before - 2);
    // Well past frame 121, when a timer left behind would have counted a discovery.
    Frames(200);
    EXPECT_EQ(Player::Get(CatalogueKeys::TypeCount("asteroid")), 0);
}

}  // namespace

namespace {

class TableEnergyTest : public game::test::TableFixture {
  protected:
    EEEnergyGenerator* Module(int capacity) {
        auto* module = world->CreateObject("Module")->AddComponent<EEEnergyGenerator>();
        module->id = "StarExplorationModule";
        // The default is set along with the current capacity, so a module made with 0 has nothing
        // to fall back on.
        module->defaultCapacity = module->capacity = capacity;
        return module;
    }
};

TEST_F(TableEnergyTest, TableCountsInItsModuleAndStandsStillWithoutCharge) {
    EEEnergyGenerator* module = Module(0);
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    // Set before the first frame, because the table adds its consumption to the module when it
    // starts.
    table->energyConsume = 3;
    Frames(1);
    EXPECT_EQ(table->energyModuleID, "StarExplorationModule");
    EXPECT_EQ(module->energyFactorization, 3);
    // With the first frame this makes 122, one past the frame on which a charged table discovers.
    // The counter at 0 shows that time is not even collected without charge.
    Frames(4 * 30 + 1);
    EXPECT_EQ(Player::Get(CatalogueKeys::TypeCount("asteroid")), 0);
    EXPECT_EQ(table->counter, 0.f);
    // A removed table no longer counts in its department's module.
    world->Destroy(&table->gameObject());
    Frames(1);
    EXPECT_EQ(module->energyFactorization, 0);
}

TEST_F(TableEnergyTest, ChargedModuleLetsTheCycleRun) {
    Module(1000);
    ASSERT_NE(Buy("TAsteroidFinder"), nullptr);
    EXPECT_EQ(FrameOfFirstDiscovery("asteroid", 200), 1 + 4 * 30);
}

}  // namespace
