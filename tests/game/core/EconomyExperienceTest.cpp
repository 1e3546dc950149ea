/*
 * Pins down how experience becomes levels: the target of each level, what is left after a
 * level-up, and the doubling of gains. Player::AddtXP fills XPMiddleware, a second of frames
 * commits the sum, and the showLevelUp hook records the levels reached. A level-up can put
 * experience back into the accumulator, so one test waits for a second commit to see the end
 * state.
 */
#include <limits>

#include "PlayerTestStore.h"
#include "engine/core/World.h"
#include "game/core/economy/PlayerStatusProviderMiddleware.h"
#include "game/core/economy/XPMiddleware.h"

namespace game::test {
namespace {

// The target is the level cubed, held between 2 and the 32-bit maximum. Level 1 gives 2 and not 1,
// as do zero and negative levels; 1291 cubed is 2151685171, past the maximum, so it is capped.
TEST(EconomyTargetXP, CubeOfTheLevelAtLeastTwoAndNeverOverflowing) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t level, target;
    };
    const Case cases[] = {{1, 2},
                          {2, 8},
                          {3, 27},
                          {4, 64},
                          {10, 1000},
                          {0, 2},
                          {-3, 2},
                          {1290, 2146689024},
                          {1291, kMax},
                          {kMax, kMax},
                          {std::numeric_limits<std::int32_t>::min(), 2}};
    // 1290 cubed is 2146689000; as a 32-bit float it is 2146689024.
    for (const auto& c : cases) EXPECT_EQ(Player::GetTargetXP(c.level), c.target) << c.level;
}

class EconomyExperience : public PlayerTestStore {
  protected:
    void SetUp() override {
        PlayerTestStore::SetUp();
        world = std::make_unique<sa::World>();
        sa::GameObject* managers = world->CreateObject("Managers");
        xp = managers->AddComponent<XPMiddleware>();
        status = managers->AddComponent<PlayerStatusProviderMiddleware>();
        economy().showLevelUp = [this](int level) { levelUps.push_back(level); };
        world->Frame(0.f);
    }
    void TearDown() override {
        world.reset();
        PlayerTestStore::TearDown();
    }
    void Seconds(int n) {
        // Four frames of 0.25 add up to exactly one second, enough for one commit of a waiting
        // gain.
        for (int i = 0; i < 4 * n; ++i) world->Frame(0.25f);
    }
    std::unique_ptr<sa::World> world;
    XPMiddleware* xp = nullptr;
    PlayerStatusProviderMiddleware* status = nullptr;
    std::vector<int> levelUps;
};

TEST_F(EconomyExperience, LevelUpKeepsOnlyWhatPassesTheNewTarget) {
    // At level 1 (target 2) a commit that brings experience to 5 reaches level 2 (target 8) and keeps 0.
    Player::AddtXP(5, {}, false, false);
    Seconds(1);
    EXPECT_EQ(Player::GetLevel(), 2);
    // The 5 points are used up: they do not pass the new target of 8, so neither the balance nor
    // the accumulator keeps any of them.
    EXPECT_EQ(Player::GetXP(), 0);
    EXPECT_EQ(xp->accumulated, 0);
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_EQ(Player::GetString("prop_formatted_xp", ""), "0/8");

    // One that brings it to 10 at level 1 reaches level 2 and awards the 2 past the new target again.
    Restart();
    // Wipes the save so that the second half starts at level 1 again. The list of level-ups lives
    // in the fixture and has to be cleared separately.
    store().DeleteAll();
    Player::SetStore(&store());
    levelUps.clear();
    Player::AddtXP(10, {}, false, false);
    Seconds(1);
    EXPECT_EQ(Player::GetLevel(), 2);
    EXPECT_EQ(xp->accumulated, 2);  // survives the commit that produced it
    Seconds(1);
    // The 2 points left over, 10 - 8, reach the balance only with this second commit, and being
    // below 8 they raise no further level.
    EXPECT_EQ(Player::GetXP(), 2);
    EXPECT_EQ(Player::GetFormattedXPandTargetXP(), "2/8");
    EXPECT_EQ(Player::GetInt("stats_total_xp", 0), 12);  // the award, then the rest awarded again
    EXPECT_EQ(levelUps, std::vector<int>{2});
    // The level from the middleware and the component's own field must both agree with the stored
    // level.
    EXPECT_EQ(Player::GetLevelFromMiddleware(), 2);
    EXPECT_EQ(status->level, 2);
}

TEST_F(EconomyExperience, BelowTheTargetExperienceSimplyAddsUp) {
    Player::SetLevel(3);  // target 27
    // Five gains of 5 go in as one commit of 25, two short of the target, so no level-up may
    // follow.
    for (int i = 0; i < 5; ++i) Player::AddtXP(5, {}, false, false);
    Seconds(1);
    EXPECT_EQ(Player::GetXP(), 25);
    EXPECT_EQ(Player::GetLevel(), 3);
    EXPECT_TRUE(levelUps.empty());
}

TEST_F(EconomyExperience, GreaterXPDoublesTheGainButNotTheEffect) {
    Player::UnlockItem("prop_setting_enable_particles");
    Player::UnlockItem("GreaterXP");
    // At level 10 the target is 1000, so the points gained below cannot cause a level-up that
    // would disturb the sums.
    Player::SetLevel(10);
    std::vector<int> shown;
    std::vector<std::string> labels;
    economy().xpEffect = [&](sa::Vec3, int count) { shown.push_back(count); };
    economy().refreshXPLabel = [&](const std::string& text) { labels.push_back(text); };
    Player::AddtXP(3, {}, false, true);
    Player::AddtXP(30, {}, true, true);
    // The effect gets the amounts before doubling, limited to ten: 3 stays 3 and 30 becomes 10.
    // The accumulator gets them doubled: 6 + 60 = 66.
    EXPECT_EQ(shown, (std::vector<int>{3, 10}));
    EXPECT_EQ(xp->accumulated, 66);
    EXPECT_EQ(Player::GetInt("stats_total_xp", 0), 66);
    // The statistic grows with the gain itself, but the label shows the balance, which stays 0
    // until the commit.
    EXPECT_EQ(labels.back(), "0/1000");
    Seconds(1);
    EXPECT_EQ(Player::GetXP(), 66);
}

}  // namespace
}  // namespace game::test
