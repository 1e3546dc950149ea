#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Error.h"
#include "game/agency/bonus/BonusPot.h"
#include "game/core/economy/PlayerEconomy.h"

namespace game {
namespace {

constexpr float kFrame = 0.25f;

// Frames of play until the pot says a moment starts; -1 when none does within `limit` seconds.
float SecondsUntilStart(BonusPot& pot, bool allowed, float limit) {
    for (float t = kFrame; t <= limit; t += kFrame)
        if (pot.Wait(kFrame, allowed)) return t;
    return -1.f;
}

TEST(BonusPot, AMomentEveryFiveMinutesOfPlayAndOnlyWhileAllowed) {
    BonusPot pot;
    EXPECT_EQ(SecondsUntilStart(pot, true, 400.f), 300.f);
    EXPECT_TRUE(pot.b);
    EXPECT_EQ(pot.counter2, 0.f);
    // While it runs the play time does not count toward the next one.
    EXPECT_EQ(SecondsUntilStart(pot, true, 400.f), -1.f);
    EXPECT_EQ(pot.counter2, 0.f);
    pot.Close();
    // Held off past its time (a conversation), it starts on the first frame it is allowed again.
    EXPECT_EQ(SecondsUntilStart(pot, false, 500.f), -1.f);
    EXPECT_FLOAT_EQ(pot.counter2, 500.f);
    EXPECT_TRUE(pot.Wait(kFrame, true));
}

TEST(BonusPot, TheAutomaticPotIsATenthOfTheBalanceAndPaysExactlyWhatItHeld) {
    struct Case {
        std::int64_t balance;
        std::int32_t pot, portion, taps;
    } cases[] = {
        {50000, 5000, 50, 100},
        {800, 500, 5, 100},    // a tenth below 100: the small pot
        {999, 500, 5, 100},
        {1000, 100, 1, 100},   // exactly 100 stays
        {-20000, 500, 5, 100}, // in debt
        {50990, 5099, 50, 102},  // the last tap takes the 49 left, not a whole portion
        {PlayerEconomy::kMoneyCap, 214748354, 2147483, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance));
        BonusPot pot;
        pot.automaticMoney = true;
        pot.Open(15.f, 100, c.balance);
        EXPECT_EQ(pot.maxMoney, c.pot);
        EXPECT_EQ(pot.money, c.pot);
        EXPECT_EQ(pot.portion, c.portion);
        int taps = 0;
        while (pot.money > 0 && taps < 1000) {
            const BonusPot::Take take = pot.Tap();
            ASSERT_TRUE(take.taken);
            EXPECT_EQ(take.paidNow, 0);  // paid at the end
            ++taps;
        }
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(pot.money, 0);
        EXPECT_FALSE(pot.Tap().taken);  // an empty pot gives nothing more
        EXPECT_EQ(pot.Payout(), c.pot);
        EXPECT_TRUE(pot.Close());
    }
}

TEST(BonusPot, PlainTapsPayOneAtOnceAtMostTheWholePot) {
    BonusPot pot;
    EXPECT_FALSE(pot.Tap().taken);  // before the tapping phase
    pot.Open(15.f, 100, 50000);
    std::int32_t paid = 0;
    for (int i = 0; i < 150; ++i) {
        const BonusPot::Take take = pot.Tap();
        if (i < 100) {
            EXPECT_EQ(take.shownLeft, 100 - i);  // the bar shows the pot before the tap
        }
        paid += take.paidNow;
    }
    EXPECT_EQ(paid, 100);
    EXPECT_EQ(pot.Payout(), 0);
    EXPECT_TRUE(pot.Advance(kFrame).stop);
}

TEST(BonusPot, OnlyThePotEmptiedInTimeReachesTheGoal) {
    struct Case {
        const char* what;
        int taps;
        bool skip;
        bool goal;
    } cases[] = {{"emptied", 100, false, true}, {"time ran out", 99, false, false}, {"skipped", 50, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BonusPot pot;
        pot.Open(15.f, 100, 0);
        for (int i = 0; i < c.taps; ++i) pot.Tap();
        if (c.skip) pot.Skip();
        float t = 0.f;
        int shakes = 0;
        while (true) {
            const BonusPot::Step step = pot.Advance(kFrame);
            if (step.stop) break;
            shakes += step.shake;
            t += kFrame;
            ASSERT_LT(t, 20.f);
        }
        if (!c.goal && !c.skip) {
            EXPECT_FLOAT_EQ(t, 15.f);   // the whole tapping phase ran
            EXPECT_EQ(shakes, 8);       // the title shook every 1.5 s
            EXPECT_EQ(pot.SecondsLeft(), 0);
        }
        EXPECT_EQ(pot.Close(), c.goal);
        EXPECT_FALSE(pot.play);
        EXPECT_FALSE(pot.b);
    }
}

TEST(BonusPot, AnAutomaticPotWithoutPortionsRefusesTheTap) {
    BonusPot pot;
    pot.automaticMoney = true;
    pot.play = true;  // a pot that never opened through Open
    pot.money = 10;
    pot.portion = 0;
    try {
        pot.Tap();
        FAIL() << "a tap of zero was taken";
    } catch (const sa::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot be zero");
    }
}

}  // namespace
}  // namespace game
