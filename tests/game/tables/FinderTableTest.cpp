/*
 * Covers the asteroid, planet and galaxy finder tables: the rewards of a discovery, the class
 * drawn for a planet, the missions checked at a day change and the offer of the selling tutorial.
 * Most cases buy a table and step a computed number of frames, four to a second, to land on the
 * end of a cycle. They then compare bubbles and stored statistics, flushing the statistics first
 * where totals are counted. The mission test instead loads a scene and fires its calendar by hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "support/ConversationsDouble.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/store/Player.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/tables/kinds/TAsteroidFinder.h"
#include "game/tables/kinds/TGalaxyFinder.h"
#include "game/tables/kinds/TPlanetFinder.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class FinderTableTest : public game::test::TableFixture {
  protected:
    using Bubbles = std::vector<std::pair<std::string, int>>;
    // Frames up to and including the n-th discovery of a fresh level-1 asteroid finder.
    void RunAsteroidCycles(int n) { Frames(1 + 4 * 30 * n); }
};

TEST_F(FinderTableTest, AsteroidBubblesAlternateOverTwoDiscoveries) {
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    RunAsteroidCycles(1);
    EXPECT_EQ(bubbles, (Bubbles{{"PopTouchParticle", 20}}));
    // Clearing between the two discoveries shows that the second brings the bubbles the first left
    // out, and not all three again.
    bubbles.clear();
    Frames(4 * 30);
    EXPECT_EQ(bubbles, (Bubbles{{"XPTouchParticle", 1}, {"MoneyTouchParticle", 10}}));
}

TEST_F(FinderTableTest, DoubleDiscoveryStoresCopiesAndCountsThemButNotTheExperience) {
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    Frames(1);
    TableUpgrade u = table->GetUpgrade("Double Discovery");
    // The level is raised on a local copy and handed back as JSON, which sets 6 directly without
    // money or purchases.
    u.value = 6;
    table->UpdateUpgrade(u.GetTextJSON());
    const int xpBefore = Player::GetInt("stats_total_xp", 0);
    Frames(4 * 30);
    stats->Flush();
    // One cycle stores six asteroids of class 3, and both the asteroid and the star totals count
    // six. Experience is paid once for the cycle, hence 1 and not 6.
    EXPECT_EQ(Player::Get(CatalogueKeys::ClassCount("asteroid", 3)), 6);
    EXPECT_EQ(Player::GetInt("stats_total_asteroids", 0), 6);
    EXPECT_EQ(Player::GetInt("stats_total_stars", 0), 6);
    EXPECT_EQ(Player::GetInt("stats_total_xp", 0) - xpBefore, 1);
}

TEST_F(FinderTableTest, PlanetAndGalaxyRewardsPerCycle) {
    struct Case {
        const char* kind;
        int seconds;
        const char* statistic;
        int xp;
        Bubbles bubbles;
    };
    const Case cases[] = {
        {"TPlanetFinder",
         60,
         "stats_total_planets",
         2,
         {{"XPTouchParticle", 2}, {"PopTouchParticle", 40}, {"MoneyTouchParticle", 15}}},
        {"TGalaxyFinder",
         120,
         "stats_total_galaxies",
         3,
         {{"XPTouchParticle", 3}, {"PopTouchParticle", 50}, {"MoneyTouchParticle", 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh world for each kind keeps the previous table from running on and adding its own
        // rewards.
        NewWorld();
        bubbles.clear();
        ASSERT_NE(Buy(c.kind, c.kind), nullptr);
        // Baselines are read after the purchase, so whatever the player store already holds
        // cancels out of the differences.
        const int xpBefore = Player::GetInt("stats_total_xp", 0);
        const int statBefore = Player::GetInt(c.statistic, 0);
        Frames(1 + 4 * c.seconds);
        stats->Flush();
        EXPECT_EQ(bubbles, c.bubbles);
        EXPECT_EQ(Player::GetInt("stats_total_xp", 0) - xpBefore, c.xp);
        EXPECT_EQ(Player::GetInt(c.statistic, 0) - statBefore, 1);
    }
}

TEST_F(FinderTableTest, PlanetClassesStayWithinTheTelescopesRange) {
    struct Case {
        int baseClass;
        std::set<int> classes;
    };
    // Each row gives a base class and the full set of classes it may yield. Base 0 reaches up to
    // 2, base 1 and 2 reach one class further, and 3 stays at 3. Values outside the range, such as
    // -4 and 9, also yield 3.
    const Case cases[] = {{0, {0, 1, 2}}, {1, {1, 2}}, {2, {2, 3}}, {3, {3}}, {-4, {3}}, {9, {3}}};
    // The fixed seed makes the draws repeatable. The sets are compared for equality, so 300 draws
    // must also hit each listed class at least once, not just avoid the others.
    sa::Random random(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseClass);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(TPlanetFinder::RandomClass(c.baseClass, random));
        EXPECT_EQ(seen, c.classes);
    }
}

TEST_F(FinderTableTest, DailyCheckUnlocksTheCollectionMissionsReached) {
    struct Case {
        const char* countKey;
        int count;
        std::vector<std::string> unlocked, locked;
    };
    // The counts sit on the thresholds: 19 is one short of 20 and 499999 one short of 500000,
    // while exactly 100000 is enough, so a mission unlocks on reaching its number.
    const Case cases[] = {
        {"stats_total_star_sell_type_asteroid", 19, {"collected_2_asteroids"}, {"collected_20_asteroids"}},
        {"stats_total_star_sell_type_planet", 499999, {"collected_500_planets"}, {"collected_500000_planets"}},
        // The last galaxy mission asks for a hundred thousand, whatever its id says.
        {"stats_total_star_sell_type_galaxy", 100000, {"collected_500_galaxies", "collected_1000000_galaxies"}, {}},
    };
    world->scenes().Register("SampleScene", [](sa::World& w) {
        test_support::BindMissions(w);  // a loaded scene binds its own services
        w.CreateObject("Stats")->AddComponent<DataMiddleware>();
        w.CreateObject("Calendar")->AddComponent<DateEventHandler>();
    });
    sa::SceneManager& scenes = world->scenes();
    // The three kinds register with the scene manager before the load, so that the loaded scene's
    // statistics and calendar are the ones they attach to.
    TAsteroidFinder::OnInitGame(scenes);
    TPlanetFinder::OnInitGame(scenes);
    TGalaxyFinder::OnInitGame(scenes);
    scenes.LoadScene("SampleScene");
    DataMiddleware* sceneStats = world->FindObjectOfType<DataMiddleware>();
    ASSERT_NE(sceneStats, nullptr);
    for (const char* key :
         {"stats_total_asteroids", "stats_total_planets", "stats_total_galaxies", "stats_total_stars"})
        EXPECT_TRUE(sceneStats->Exists(key)) << key;

    // The counts are written after the load and before the day event, which is the moment they are
    // compared with the missions.
    for (const Case& c : cases) Player::SetInt(c.countKey, c.count);
    DateEventHandler* calendar = world->FindObjectOfType<DateEventHandler>();
    ASSERT_NE(calendar, nullptr);
    calendar->eventPerDay.Invoke();
    for (const Case& c : cases) {
        for (const auto& id : c.unlocked) EXPECT_TRUE(Player::IsUnlocked(id)) << id;
        for (const auto& id : c.locked) EXPECT_FALSE(Player::IsUnlocked(id)) << id;
    }
}

TEST_F(FinderTableTest, SellingTutorialWaitsForTheConversationAndIsOfferedOncePerTable) {
    int started = 0;
    test_support::BindConversations(*world)->tutorialHowToSellPlanets = [&] { ++started; };
    sa::GameObject* box = world->CreateObject("Dialog");
    sa::GameObject* panel = world->CreateObject("Panel", box);
    // The dialog's panel starts active, which stands for a conversation in progress.
    box->AddComponent<Dialog>()->dialog = panel->handle();
    // A static flag, set here so that the begin screen does not hold the tutorial back as well.
    DisableBeginScreen::DISABLED_BEGIN_SCREEN = true;
    ASSERT_NE(Buy("TAsteroidFinder"), nullptr);
    RunAsteroidCycles(1);
    Frames(3);
    EXPECT_EQ(started, 0);  // a conversation is on screen
    // Closing the panel removes the last obstacle. The offer was only postponed, so it comes
    // within two frames and needs no new discovery.
    panel->SetActive(false);
    Frames(2);
    EXPECT_EQ(started, 1);
    // Two further discoveries on the same table must not offer it again.
    Frames(4 * 30 * 2);
    EXPECT_EQ(started, 1);
}

TEST_F(FinderTableTest, SellingTutorialIsNotOfferedBeforePlayOrAfterItWasDone) {
    int started = 0;
    auto talks = std::make_shared<test_support::ConversationsDouble>();
    talks->tutorialHowToSellPlanets = [&] { ++started; };
    // Each pass has one obstacle. The first is still before the begin screen with the tutorial not
    // done; the second is past it with the tutorial done. The unlock comes in the second pass, so
    // it cannot be what stops the first.
    for (bool pastBeginScreen : {false, true}) {
        NewWorld();
        // Both worlds share one double, so a start in either pass would show in the same counter.
        test_support::BindConversations(*world, talks);
        DisableBeginScreen::DISABLED_BEGIN_SCREEN = pastBeginScreen;
        if (pastBeginScreen) Player::UnlockItem(TAsteroidFinder::kDidSellTutorial);
        ASSERT_NE(Buy("TAsteroidFinder", pastBeginScreen ? "A" : "B"), nullptr);
        RunAsteroidCycles(1);
        Frames(3);
    }
    EXPECT_EQ(started, 0);
}

}  // namespace
