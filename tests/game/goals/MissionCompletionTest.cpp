/*
 * Checks what happens once an awaited item is unlocked: the mission waiting for it is marked, its
 * money and experience are paid, the completed count rises and a success message appears, all just
 * once. TryAndUnlockOne handles a single item, CheckMissions sweeps up items that were unlocked
 * directly in Player, and sales get there through ShopManager. The fixture stores the catalogue
 * before each test and gives experience a component in a fresh world, so that both rewards can be
 * read back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "support/Missions.h"
#include "game/core/economy/XPMiddleware.h"
#include "game/discoveries/ShopManager.h"
#include "game/goals/MissionManager.h"
#include "game/goals/missions/MissionBook.h"
#include "game/core/translation/Translation.h"
#include "game/goals/missions/MissionCompletion.h"
#include "game/goals/ui/MissionList.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;

namespace {

class MissionCompletionTest : public game::test::DiscoveryFixture {
  protected:
    void SetUp() override {
        DiscoveryFixture::SetUp();
        MissionBook::SetMissions();
        // Starts from an empty list, because the tests compare all messages at once and not just
        // the last one.
        successes.clear();
        world = std::make_unique<sa::World>();
        UseWorld(*world);
        // The component belongs to the world; xp is only a borrowed pointer to it.
        xp = world->CreateObject("XP")->AddComponent<XPMiddleware>();
    }
    void TearDown() override {
        // The world goes before the base tear-down, while what the base set up is still in place.
        // From here on xp must not be used.
        world.reset();
        DiscoveryFixture::TearDown();
    }
    static int Completed() { return Player::GetInt("stats_total_missions_completed", 0); }
    // Experience waiting in the accumulator: what the rewards gave, before any level-up.
    int64_t XPGiven() const { return xp->accumulated; }

    std::unique_ptr<sa::World> world;
    XPMiddleware* xp = nullptr;
};

}  // namespace

TEST_F(MissionCompletionTest, ReachedItemCompletesItsMissionAndPaysOnce) {
    // The flag is static and may still be raised from an earlier test. Lowering it first is what
    // makes the later check show that this completion raised it.
    MissionList::SIGNAL_REFRESH = false;
    // Reports the same item fifty times. The rewards must come out as 100 money and 50 experience,
    // not 5000 and 2500.
    for (int i = 0; i < 50; ++i) MissionCompletion::TryAndUnlockOne("get_10_crypto");
    EXPECT_TRUE(Player::IsUnlocked("get_10_crypto"));
    // A completion leaves three keys: the item itself, the mission id with "_unlocked" and the
    // item with "_wunlocked".
    EXPECT_TRUE(Player::IsUnlocked("Mission6_unlocked"));
    EXPECT_TRUE(Player::IsUnlocked("get_10_crypto_wunlocked"));
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(XPGiven(), 50);
    EXPECT_EQ(Completed(), 1);
    EXPECT_EQ(successes, std::vector<std::string>{"Mission complete: Get 10 cryptocurrencies"});
    EXPECT_TRUE(MissionList::SIGNAL_REFRESH);  // the list learns of it

    // Unlocking the item elsewhere first, or a sweep afterwards, pays nothing more.
    MissionCompletion::CheckMissions();
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Completed(), 1);
}

TEST_F(MissionCompletionTest, MainMissionMessageKeepsItsColourTags) {
    MissionCompletion::TryAndUnlockOne("completed_all_puzzles");
    EXPECT_EQ(successes,
              std::vector<std::string>{"Mission complete: <color=cyan>Complete all puzzles</color>"});
}

TEST_F(MissionCompletionTest, TheLineAndTheTitleFollowTheLanguage) {
    // The leading line and the title are separate entries, so the message has to be joined from
    // two translated parts.
    ASSERT_TRUE(Translation::LoadFromText(R"json({
        "en-US": {"done": "Mission complete: ", "m": "Get 10 cryptocurrencies"},
        "pt-BR": {"done": "Missão cumprida: ", "m": "Obtenha 10 criptomoedas"}})json"));
    Translation::CURRENT_LANG = "pt-BR";
    MissionCompletion::TryAndUnlockOne("get_10_crypto");
    // Language and table are shared by the whole process. Both are put back before the check, so
    // later tests get English and an empty table even if it fails.
    Translation::CURRENT_LANG = Translation::kEnglish;
    Translation::LoadFromText("{}");
    EXPECT_EQ(successes, std::vector<std::string>{"Missão cumprida: Obtenha 10 criptomoedas"});
}

TEST_F(MissionCompletionTest, ItemNoMissionWaitsForOnlyUnlocksItself) {
    for (const char* id : {"some_flag", "Mission6"}) {  // a mission's own id is not an awaited item
        MissionCompletion::TryAndUnlockOne(id);
        EXPECT_TRUE(Player::IsUnlocked(id)) << id;
    }
    // An empty id must leave no trace, not even a key with an empty name.
    MissionCompletion::TryAndUnlockOne("");
    EXPECT_FALSE(Player::HasKey(""));
    EXPECT_EQ(Completed(), 0);
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(successes.empty());
}

TEST_F(MissionCompletionTest, SweepCompletesMissionsWhoseItemWasUnlockedDirectly) {
    // These items bypass TryAndUnlockOne, so the sweep has to find them. The second sweep must add
    // nothing, which leaves 5000 + 100 money and a count of 2.
    Player::UnlockItem("reach_100k_money");
    Player::UnlockItem("make_200_clicks");
    MissionCompletion::CheckMissions();
    MissionCompletion::CheckMissions();
    EXPECT_EQ(Completed(), 2);
    EXPECT_EQ(Money(), 5000 + 100);
    // The completed mission's item no longer reaches the mission list.
    MissionCompletion::TryAndUnlockOne("reach_100k_money");
    EXPECT_EQ(Completed(), 2);
}

// Each kind of counted discovery can reach its first-sale mission, and repeated sales pay it once.
TEST_F(MissionCompletionTest, SalesReachTheFirstSaleMissionsThroughTheSignal) {
    const struct {
        const char* key;
        const char* mission;
        int money;
    } cases[] = {{"asteroid_class_3", "Mission5", 300},
                 {"planet_class_3", "Mission4", 300},
                 {"galaxy_class_3", "Mission5_galaxy", 500}};
    for (const auto& c : cases) {
        // Money starts from 0 for each kind so that its reward is read alone, while the completed
        // count runs on through the loop to 3.
        Player::SetMoney(0);
        // Three sales of one key must leave a single reward: 300 for the asteroid, not 900.
        for (int i = 0; i < 3; ++i)
            ShopManager::SellStarLiteMethod(c.key);  // counts of 0: the sale pays nothing
        EXPECT_TRUE(Player::IsUnlocked(std::string(c.mission) + "_unlocked")) << c.key;
        EXPECT_EQ(Money(), c.money) << c.key;
    }
    EXPECT_EQ(Completed(), 3);
}

TEST_F(MissionCompletionTest, StartUpHookStoresTheCatalogue) {
    // Removes the id list and one record that SetUp wrote, so that the checks below show the
    // start-up hook writing them again.
    Player::SetStringArray("prop_requiresstar", {});
    Player::RemoveKey("Mission6");
    MissionManager::SetMissions();
    EXPECT_EQ(Player::GetStringArray("prop_requiresstar").size(), 68u);
    EXPECT_EQ(MissionBook::GetRequireStarInfo("Mission6").waitForItemID, "get_10_crypto");
}
