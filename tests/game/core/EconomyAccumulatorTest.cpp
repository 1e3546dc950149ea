/*
 * Tests how gains of money and experience are gathered by middleware components and committed to
 * the player in batches. Calls such as Player::AddMoney raise the accumulated sum of the component
 * in the scene, and the world's frames drive the clock that commits it. With no component alive
 * the gain goes straight to the player. The fixture puts a World on top of PlayerTestStore, so the
 * base is set up first and torn down last.
 */
#include <limits>

#include "PlayerTestStore.h"
#include "engine/core/World.h"
#include "game/core/economy/MoneyMiddleware.h"
#include "game/core/economy/XPMiddleware.h"

namespace game::test {
namespace {

class EconomyAccumulator : public PlayerTestStore {
  protected:
    void SetUp() override {
        PlayerTestStore::SetUp();
        world = std::make_unique<sa::World>();
        sa::GameObject* managers = world->CreateObject("Managers");
        money = managers->AddComponent<MoneyMiddleware>();
        xp = managers->AddComponent<XPMiddleware>();
        world->Frame(0.f);  // first starts
    }
    void TearDown() override {
        world.reset();
        PlayerTestStore::TearDown();
    }
    std::unique_ptr<sa::World> world;
    MoneyMiddleware* money = nullptr;
    XPMiddleware* xp = nullptr;
};

TEST_F(EconomyAccumulator, GainsCommitAtMostOnceASecond) {
    ASSERT_EQ(MoneyMiddleware::GetMoneyMiddleware(), money);
    std::vector<int> commitFrames;
    std::int32_t last = Player::GetMoney();
    // Each frame gains 10 and lasts a quarter of a second, so a commit of 40 is due in frames 4, 8
    // and 12, making 120 in all.
    for (int frame = 1; frame <= 12; ++frame) {
        Player::AddMoney(5);
        Player::AddMoney(5);
        world->Frame(0.25f);
        if (Player::GetMoney() != last) {
            commitFrames.push_back(frame);
            EXPECT_EQ(Player::GetMoney() - last, 40) << frame;  // four frames of two gains each
            last = Player::GetMoney();
        }
    }
    EXPECT_EQ(commitFrames, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(Player::GetLong("stats_total_earned", 0), 120);
    EXPECT_EQ(store().Plain().GetInt("prop_money", 0), 120);
}

TEST_F(EconomyAccumulator, TheClockRunsOnlyWhileSomethingWaits) {
    for (int i = 0; i < 20; ++i) world->Frame(0.25f);  // a quiet spell does not count towards the next commit
    Player::AddMoney(7);
    // These frames make 0.75 seconds. Had the five quiet seconds counted, the 7 would already be
    // in the balance.
    for (int i = 0; i < 3; ++i) world->Frame(0.25f);
    EXPECT_EQ(Player::GetMoney(), 0);
    world->Frame(0.25f);
    EXPECT_EQ(Player::GetMoney(), 7);
}

TEST_F(EconomyAccumulator, SumsAreSixtyFourBitAndSaturate) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    for (int i = 0; i < 4; ++i) Player::AddMoney(kMax);
    EXPECT_EQ(money->accumulated, 4 * std::int64_t{kMax});  // no wrap past the 32-bit maximum
    // The sum already stands at 8589934588, so adding the 64-bit maximum would overflow; it has to
    // stop at that maximum.
    money->Add(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(money->accumulated, std::numeric_limits<std::int64_t>::max());
    for (int i = 0; i < 4; ++i) world->Frame(0.25f);
    EXPECT_EQ(money->accumulated, 0);
    // The balance stops at its cap, while the lifetime total takes the whole 64-bit amount.
    EXPECT_EQ(Player::GetMoney(), Player::kMoneyCap);
    EXPECT_EQ(Player::GetLong("stats_total_earned", 0), std::numeric_limits<std::int64_t>::max());

    for (int i = 0; i < 3; ++i) Player::AddtXP(kMax, {}, false, false);
    EXPECT_EQ(xp->accumulated, 3 * std::int64_t{kMax});
}

TEST_F(EconomyAccumulator, AddtMoneyShowsAtMostTenCoinsAndAddsTheWholeAmount) {
    Player::UnlockItem("prop_setting_enable_particles");
    std::vector<int> coins;
    economy().moneyEffect = [&](sa::Vec3, int count) { coins.push_back(count); };
    Player::AddtMoney(37, {1.f, 2.f, 0.f}, true, true);
    Player::AddtMoney(4, {}, false, false);  // effect only
    // 37 is shown as ten coins, the limit, and 4 as four. The call with both flags false shows its
    // coins but leaves the sum at 37.
    EXPECT_EQ(coins, (std::vector<int>{10, 4}));
    EXPECT_EQ(money->accumulated, 37);

    // With particles locked the effect is not called, yet the 3 still count: 37 + 3 = 40.
    Player::LockItem("prop_setting_enable_particles");
    Player::AddtMoney(3, {}, true, true);
    EXPECT_EQ(coins.size(), 2u);
    EXPECT_EQ(money->accumulated, 40);
}

TEST_F(EconomyAccumulator, WithoutAnAccumulatorGainsAreCommittedAtOnce) {
    // Destroying the world takes both components with it, so money and xp dangle from here on. The
    // second reset in TearDown then finds an empty pointer and does nothing.
    world.reset();
    Player::AddMoney(12);
    EXPECT_EQ(Player::GetMoney(), 12);
    Player::AddtXP(1, {}, false, false);
    EXPECT_EQ(Player::GetXP(), 1);
}

}  // namespace
}  // namespace game::test
