/*
 * Tests balances, purchases and the limits of the player's currencies through Player's static
 * functions, with no world or frames involved. A purchase answers through its two callbacks and
 * through the warning and sound hooks of economy(), and the fixture gathers all of these in an
 * Outcome that a test can count. Balances live in the store of PlayerTestStore; a test that writes
 * to that store directly calls Restart before relying on the new value.
 */
#include <limits>

#include "PlayerTestStore.h"
#include "game/core/translation/Translation.h"

namespace game::test {
namespace {

class EconomyMoney : public PlayerTestStore {
  protected:
    // The counts run on over several purchases in a test, so later expectations include the
    // earlier ones.
    struct Outcome {
        int succeeded = 0, failed = 0, sounds = 0;
        std::vector<std::string> warnings;
    };
    // The hooks keep a reference to the outcome, so it must outlive every purchase made after this
    // call.
    void Watch(Outcome& o) {
        economy().showWarning = [&o](const std::string& label) { o.warnings.push_back(label); };
        economy().playBuySound = [&o] { ++o.sounds; };
    }
    void Buy(std::int32_t price, Outcome& o) {
        Player::Transaction(
            price, [&o] { ++o.succeeded; }, [&o] { ++o.failed; });
    }
};

TEST_F(EconomyMoney, TransactionRefusedOrAccepted) {
    Outcome o;
    Watch(o);
    Player::SetMoney(99);
    Buy(100, o);
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.succeeded, 0);
    EXPECT_EQ(o.sounds, 0);
    EXPECT_EQ(o.warnings, std::vector<std::string>{"\ninsufficient agency funds"});
    EXPECT_EQ(Player::GetMoney(), 99);
    // A refused purchase must not even create the spending key, let alone raise it.
    EXPECT_FALSE(Player::HasKey("stats_total_spend"));

    Player::SetMoney(100);
    // A price equal to the balance is accepted and leaves 0. The single warning still counted
    // below is the one from the refusal.
    Buy(100, o);
    EXPECT_EQ(o.succeeded, 1);
    EXPECT_EQ(o.sounds, 1);
    EXPECT_EQ(Player::GetMoney(), 0);
    EXPECT_EQ(Player::GetLong("stats_total_spend", 0), 100);
    EXPECT_EQ(o.warnings.size(), 1u);
}

TEST_F(EconomyMoney, NegativeFundsGoBelowZeroAndPayDailyInterest) {
    Outcome o;
    Watch(o);
    Player::SetMoney(30);
    Player::CheckAndDecreaseInterest();
    EXPECT_EQ(Player::GetMoney(), 30);  // no interest on a positive balance

    Player::UnlockItem("NegativeFunds");
    // With the unlock a price above the balance goes through: 30 - 100 = -70, in the player and in
    // the store alike.
    Buy(100, o);
    EXPECT_EQ(o.succeeded, 1);
    EXPECT_EQ(Player::GetMoney(), -70);
    EXPECT_EQ(store().Plain().GetInt("prop_money", 0), -70);
    Player::CheckAndDecreaseInterest();
    EXPECT_EQ(Player::GetMoney(), -77);  // default interest 7
    store().Plain().SetInt("prop_interest_daily", 20);
    // The new rate of 20 was written straight to the store, so the player is restarted before it
    // is used: -77 - 20 = -97.
    Restart();
    Player::CheckAndDecreaseInterest();
    EXPECT_EQ(Player::GetMoney(), -97);

    // A debt saturates instead of wrapping round to a fortune.
    Player::SetMoney(std::numeric_limits<std::int32_t>::min() + 5);
    // The balance is 5 above the lowest 32-bit value, so an interest of 20 would wrap; it must
    // stop at the lowest value, and the purchase of 1000 below must leave it there.
    Player::CheckAndDecreaseInterest();
    EXPECT_EQ(Player::GetMoney(), std::numeric_limits<std::int32_t>::min());
    Buy(1000, o);
    EXPECT_EQ(Player::GetMoney(), std::numeric_limits<std::int32_t>::min());

    // Unlocking at a price also works in debt once negative funds are allowed.
    EXPECT_TRUE(Player::UnlockItem("Upgrade5Off", 500));
    EXPECT_TRUE(Player::IsUnlocked("Upgrade5Off"));
    EXPECT_TRUE(o.warnings.empty());
}

TEST_F(EconomyMoney, UnlockWithPriceNeedsTheMoneyAndIsSilent) {
    Outcome o;
    Watch(o);
    Player::SetMoney(40);
    // This form reports through its return value instead of callbacks: 40 does not pay for 50 and
    // the item stays locked, while 40 for 40 succeeds and empties the balance.
    EXPECT_FALSE(Player::UnlockItem("TSlot_7", 50));
    EXPECT_FALSE(Player::IsUnlocked("TSlot_7"));
    EXPECT_TRUE(Player::UnlockItem("TSlot_7", 40));
    EXPECT_TRUE(Player::IsUnlocked("TSlot_7"));
    EXPECT_EQ(Player::GetMoney(), 0);
    EXPECT_EQ(o.sounds, 0);
    EXPECT_TRUE(o.warnings.empty());
}

TEST_F(EconomyMoney, CommitSumIsHeldUnderTheIntegerMaximum) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t current;
        std::int64_t amount;
        std::int32_t result;
    };
    // Just below 2147483648, 32-bit floats are 128 apart. A sum of 2147483583 rounds down to
    // 2147483520 and is kept as it is; 2147483584 lies halfway, rounds up to 2147483648 and is
    // replaced by the cap. The cap of 2147483547 is 100 below the integer maximum, so a sum that
    // is kept can be larger than one that is capped.
    const Case cases[] = {
        {2147483000, 1000, 2147483547},  // reaches 2147484000
        {2147483000, 583, 2147483583},   // the float still rounds down to 2147483520
        {2147483000, 584, 2147483547},   // the first sum that rounds past it
        {kMax, kMax, 2147483547},
        {0, std::numeric_limits<std::int64_t>::max(), 2147483547},
        {10, 5, 15},
        {-70, 100, 30},
        {kMin, -1000, kMin},  // a debt is never counted as the cap
    };
    for (const auto& c : cases)
        EXPECT_EQ(Player::ClampRevenueMaxInt(c.current, c.amount), c.result)
            << c.current << " + " << c.amount;

    Player::SetMoney(2147483000);
    Player::AddMoneyPrivate(1000);
    EXPECT_EQ(Player::GetMoney(), 2147483547);
    // The total counts the whole 1000 although the balance rose by only 547.
    EXPECT_EQ(Player::GetLong("stats_total_earned", 0), 1000);
}

TEST_F(EconomyMoney, ClampedAddsAndPopularity) {
    Player::SetInt("k", 2147483640);
    Player::AddIntClamped(Key<std::int32_t>{"k", 0}, 10);
    EXPECT_EQ(Player::GetInt("k", 0), 2147483647);
    // The key carries its default: nothing is stored under this name, so the sum starts from 4 and
    // gives 7.
    Player::AddIntClamped(Key<std::int32_t>{"fresh", 4}, 3);
    EXPECT_EQ(Player::GetInt("fresh", 0), 7);

    // This is the value with nothing saved yet.
    EXPECT_EQ(Player::GetPopularity(), 10000);
    Player::SetInt("prop_popularity", 30);
    // 30 - 50 stops at 0; popularity has no debt as money does.
    Player::SubPopularityFromPlayer(50);
    EXPECT_EQ(Player::GetPopularity(), 0);
    Player::AddPopularityToPlayer(std::numeric_limits<std::int32_t>::max());
    // The call before has already reached the maximum from 0, so these 5 must be dropped and not
    // wrap.
    Player::AddPopularityToPlayer(5);
    EXPECT_EQ(Player::GetPopularity(), std::numeric_limits<std::int32_t>::max());

    Player::SetInt("prop_cryptocurrency", 2147483000);
    Player::AddBitcoin({}, 1000, false, false);
    // This currency goes up to the full integer maximum, not to the lower cap used for money.
    EXPECT_EQ(Player::GetBitcoin(), 2147483647);
    EXPECT_TRUE(Player::IsUnlocked("get_10_crypto"));
}

TEST_F(EconomyMoney, PopularityPurchase) {
    Outcome o;
    Watch(o);
    Player::SetInt("prop_popularity", 40);
    Player::TransactionPopularity(
        50, [&o] { ++o.succeeded; }, [&o] { ++o.failed; });
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.warnings, std::vector<std::string>{"\nNot enough popularity"});
    EXPECT_EQ(Player::GetPopularity(), 40);
    // As with money, an amount equal to the balance is enough. The outcome is shared with the
    // refusal above, so its one failure and one warning are already in it.
    Player::TransactionPopularity(
        40, [&o] { ++o.succeeded; }, [&o] { ++o.failed; });
    EXPECT_EQ(o.succeeded, 1);
    EXPECT_EQ(o.sounds, 1);
    EXPECT_EQ(Player::GetPopularity(), 0);
}

TEST_F(EconomyMoney, WarningsAreShownInThePlayersLanguage) {
    // Both languages use the same key, which ties the English text to its Portuguese one.
    ASSERT_TRUE(Translation::LoadFromText(
        R"({"en-US": {"funds": "insufficient agency funds"}, "pt-BR": {"funds": "fundos insuficientes"}})"));
    Translation::CURRENT_LANG = "pt-BR";
    Outcome o;
    Watch(o);
    Buy(1, o);
    // Language and table are static, so they are put back for the tests that follow.
    Translation::CURRENT_LANG = Translation::kEnglish;
    Translation::LoadFromText("{}");
    // The table holds the text without a line break, so the break must be added outside the
    // lookup.
    EXPECT_EQ(o.warnings, std::vector<std::string>{"\nfundos insuficientes"});
}

TEST_F(EconomyMoney, MoneyAndSpendingMissions) {
    struct Case {
        std::int32_t money;
        bool k100, k500, m1;
    };
    const Case cases[] = {{99999, false, false, false},
                          {100000, true, false, false},
                          {999999, true, true, false},
                          {1000000, true, true, true}};
    for (const auto& c : cases) {
        // Starts each case from an empty save, so that a mission unlocked by one amount cannot
        // show up under the next.
        Restart();
        store().DeleteAll();
        Player::SetMoney(c.money);
        // The limit is inclusive: 100000 unlocks the mission, 99999 does not.
        EXPECT_EQ(Player::IsUnlocked("reach_100k_money"), c.k100) << c.money;
        EXPECT_EQ(Player::IsUnlocked("reach_500k_money"), c.k500) << c.money;
        EXPECT_EQ(Player::IsUnlocked("reach_1mi_money"), c.m1) << c.money;
    }

    // Setting the balance down from 1000000 must not count as spending, or the mission would
    // already be unlocked at the first check.
    Player::SetMoney(5000);
    Player::SubMoney(1999);
    EXPECT_FALSE(Player::IsUnlocked("spend_2000_money"));
    // Spending adds up over calls: 1999 + 1 reaches the 2000 of the mission.
    Player::SubMoney(1);
    EXPECT_TRUE(Player::IsUnlocked("spend_2000_money"));
}

}  // namespace
}  // namespace game::test
