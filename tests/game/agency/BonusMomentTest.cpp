/*
 * Plays the timed bonus from its five-minute wait to its payout, using real components in a small
 * world stepped by hand in quarter-second frames. The fixture wires one bonus component to its
 * widgets and meets the conditions for a start, so each test changes one thing and then lets time
 * pass. A run goes from waiting through a 3 second announcement and up to 15 seconds of tapping to
 * a 3 second closing. Effects are read from the widgets and from the player store, which the
 * components share. The last two tests cover the screen locks that switch the bonus permission.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "game/agency/bonus/BonusMoment.h"
#include "game/agency/bonus/DisableTextOnBonusMoment.h"
#include "game/agency/bonus/LockBonus.h"
#include "game/agency/energy/EEEnergyGeneratorDialog.h"
#include "game/core/CoreKeys.h"
#include "game/core/PlayerTestStore.h"
#include "game/goals/missions/MissionBook.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/presentation/dialog/DialogGuide.h"

namespace game {
namespace {

// A quarter is exact in binary, so summed frames hit limits such as 300 s on the very frame, with
// no drift.
constexpr float kFrame = 0.25f;
constexpr std::int32_t kMissionReward = 100;  // what "Mission7_01" pays

// A bonus moment with its widgets, a conversation box and an open power module dialog, on a named
// agency with 50000 in the bank and the bonus allowed.
class BonusMomentTest : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        MissionBook::SetMissions();
        Player::Set(CoreKeys::kAgencyName, "Nova");
        Player::SetMoney(50000);
        Player::UnlockItem(Player::kCanDoBonus);
        world = std::make_unique<sa::World>();
        test_support::BindMissions(*world);
        economy();

        sa::GameObject* root = world->CreateObject("Bonus");
        bonus = root->AddComponent<BonusMoment>();
        // Taps gather in the pot and are paid at the closing; with false, each tap pays one at
        // once.
        bonus->pot.automaticMoney = true;
        moment = world->CreateObject("Moment", root);
        // The announcement, star screen, bar and time label are children of this object, so
        // switching it off hides them too.
        bonus->bonusMomentSwitchItems = {moment->handle()};
        announcement = world->CreateObject("Announcement", moment);
        bonus->announcement = announcement->handle();
        starScreen = world->CreateObject("StarScreen", moment);
        bonus->starScreen = starScreen->handle();
        bar = world->CreateObject("Bar", moment)->AddComponent<sa::Bar>();
        bonus->bar = sa::Handle<sa::Bar>(bar);
        timeText = world->CreateObject("Time", moment)->AddComponent<sa::Label>();
        bonus->timeText = sa::Handle<sa::Label>(timeText);
        news = world->CreateObject("News")->AddComponent<sa::Label>();
        // The label stands outside the moment object, so during play it is this component that
        // disables it, not a hidden parent.
        news->gameObject().AddComponent<DisableTextOnBonusMoment>();

        conversation = world->CreateObject("Dialog")->AddComponent<Dialog>();
        sa::GameObject* moduleObject = world->CreateObject("PowerModule");
        auto* module = moduleObject->AddComponent<EEEnergyGeneratorDialog>();
        module->dialog = world->CreateObject("ModulePanel")->handle();
        modulePanel = module->dialog.get();
        // A frame of zero length lets the components start without adding to the waiting time, so
        // the tests can count seconds from zero.
        world->Frame(0.f);
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the base fixture is still
        // set up.
        world.reset();
        test::PlayerTestStore::TearDown();
    }
    // Plays whole frames until at least `s` seconds have passed: 0.25 gives one frame, 3.25 gives
    // 13. The small tolerance keeps a rounding error in the sum from adding a frame.
    void Seconds(float s) {
        for (float t = 0.f; t < s - 1e-4f; t += kFrame) world->Frame(kFrame);
    }
    static bool MissionDone() { return Player::IsUnlocked("Mission7_01_unlocked"); }

    std::unique_ptr<sa::World> world;
    // The raw pointers below belong to the world and dangle once TearDown resets it.
    BonusMoment* bonus = nullptr;
    sa::GameObject *moment = nullptr, *announcement = nullptr, *starScreen = nullptr, *modulePanel = nullptr;
    sa::Bar* bar = nullptr;
    sa::Label *timeText = nullptr, *news = nullptr;
    Dialog* conversation = nullptr;
};

TEST_F(BonusMomentTest, AfterFiveMinutesTheAnnouncementThenFifteenSecondsOfTappingTheWholePot) {
    EXPECT_FALSE(moment->activeSelf());
    // 1199 frames, one short of the 300 s at which the moment starts.
    Seconds(299.75f);
    EXPECT_FALSE(bonus->running());
    // Opened just before the start, so that closing it can be put down to the moment.
    modulePanel->SetActive(true);
    Seconds(0.25f);
    EXPECT_TRUE(bonus->running());
    EXPECT_FALSE(modulePanel->activeSelf());  // the power module gives way
    EXPECT_TRUE(moment->activeSelf());
    EXPECT_TRUE(announcement->activeSelf());
    EXPECT_FALSE(bonus->playing());
    EXPECT_TRUE(news->enabled());

    Seconds(3.f);
    ASSERT_TRUE(bonus->playing());
    EXPECT_FALSE(announcement->activeSelf());
    EXPECT_TRUE(starScreen->activeSelf());
    EXPECT_EQ(bar->max(), 5000.f);  // a tenth of 50000, in portions of 50
    EXPECT_EQ(bar->value(), 5000.f);
    Seconds(1.f);
    EXPECT_FALSE(news->enabled());
    EXPECT_EQ(timeText->text(), "Time left: 14");

    // 100 taps of 50 empty the pot of 5000. The bar shows the pot as it was before the last tap,
    // hence 50.
    for (int i = 0; i < 100; ++i) bonus->Money();
    EXPECT_EQ(bar->value(), 50.f);  // a tap behind
    EXPECT_EQ(Player::GetMoney(), 50000);  // paid when the moment closes
    // The empty pot is noticed on the next frame, which ends the tapping well before the 15
    // seconds are up.
    Seconds(0.25f);
    EXPECT_FALSE(bonus->playing());
    EXPECT_TRUE(MissionDone());
    EXPECT_TRUE(news->enabled());
    Seconds(3.f);
    EXPECT_EQ(Player::GetMoney(), 55000 + kMissionReward);
    EXPECT_FALSE(moment->activeSelf());
    EXPECT_FALSE(starScreen->activeSelf());

    // The next one comes five minutes after this one stopped.
    Seconds(296.75f);
    // The 3 s of closing count toward the wait: 3 + 296.75 = 299.75, one frame short.
    EXPECT_FALSE(bonus->running());
    Seconds(0.25f);
    EXPECT_TRUE(bonus->running());
}

TEST_F(BonusMomentTest, NoMomentForAnAgencyWithoutAName) {
    Player::Set(CoreKeys::kAgencyName, "");
    // Well past the 300 s wait; the agency name is the one condition changed from the fixture.
    Seconds(400.f);
    EXPECT_FALSE(bonus->running());
    EXPECT_FALSE(moment->activeSelf());
}

TEST_F(BonusMomentTest, AConversationHoldsItOffUntilItEnds) {
    DialogGuide page;
    page.text = "Hello there";
    conversation->Show(DialogGuide::kDefaultMouth, {page});
    Seconds(350.f);
    EXPECT_FALSE(bonus->running());
    conversation->Hide();
    // The wait ran on during the conversation, so the first frame after it starts the moment at
    // once.
    Seconds(0.25f);
    EXPECT_TRUE(bonus->running());
}

TEST_F(BonusMomentTest, RunningOutOfTimeOrSkippingPaysWhatWasTakenWithoutTheMission) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "time ran out");
        // The pot is a tenth of the balance at opening, so the balance is put back for each round
        // to get 5000 again.
        Player::SetMoney(50000);
        // Filling the wait counter makes the next frame start the moment: one frame plus 3 s of
        // announcement is the 3.25 below.
        bonus->pot.counter2 = BonusPot::kWaitSeconds;
        Seconds(3.25f);
        ASSERT_TRUE(bonus->playing());
        for (int i = 0; i < 40; ++i) bonus->Money();
        if (skip) bonus->Skip();
        // A skip takes effect on the next frame; otherwise 15.5 s covers the 15 of tapping with
        // two frames to spare.
        Seconds(skip ? 0.25f : 15.5f);
        EXPECT_FALSE(bonus->playing());
        Seconds(3.f);
        EXPECT_EQ(Player::GetMoney(), 50000 + 40 * 50);
        EXPECT_FALSE(MissionDone());
    }
}

TEST_F(BonusMomentTest, PlainTapsPayOneEachAtOnce) {
    bonus->pot.automaticMoney = false;
    bonus->pot.counter2 = BonusPot::kWaitSeconds;
    Seconds(3.25f);
    ASSERT_TRUE(bonus->playing());
    EXPECT_EQ(bar->max(), 100.f);
    // The pot holds 100, so the last 20 taps find it empty and pay nothing.
    for (int i = 0; i < 120; ++i) bonus->Money();
    EXPECT_EQ(Player::GetMoney(), 50100);
    Seconds(3.5f);
    EXPECT_TRUE(MissionDone());
    EXPECT_EQ(Player::GetMoney(), 50100 + kMissionReward);  // nothing more at the closing
}

// What a screen's lock leaves the bonus flag at, while shown and once hidden.
TEST_F(BonusMomentTest, AScreensLockSetsTheFlagWhileShownAndOnHiding) {
    // Both settings are inverted in the results: a true `locked` leaves the flag locked while
    // shown, a true `lockedOnDisable` leaves it locked after hiding.
    struct Case {
        bool locked, lockedOnDisable;
        bool whileShown, afterHiding;
    } cases[] = {{true, true, false, false}, {true, false, false, true}, {false, true, true, false},
                 {false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.locked) + std::to_string(c.lockedOnDisable));
        // The flag starts opposite to what the lock should set, so a lock that did nothing would
        // fail the check.
        Player::LockItem(Player::kCanDoBonus);
        if (c.locked) Player::UnlockItem(Player::kCanDoBonus);
        sa::GameObject* screen = world->CreateObject("Screen");
        auto* lock = screen->AddComponent<LockBonus>();
        lock->locked = c.locked;
        lock->lockedOnDisable = c.lockedOnDisable;
        world->Frame(kFrame);
        world->Frame(kFrame);
        EXPECT_EQ(Player::IsUnlocked(Player::kCanDoBonus), c.whileShown);
        EXPECT_EQ(lock->currentValue, c.whileShown ? "unlocked" : "locked");
        // Hiding sets the flag at once; no frame passes before the check.
        screen->SetActive(false);
        EXPECT_EQ(Player::IsUnlocked(Player::kCanDoBonus), c.afterHiding);
        // The screen must be gone before the next round, or two locks would exist side by side.
        world->Destroy(screen);
        world->Frame(kFrame);
    }
    EXPECT_TRUE(LockBonus::lockBonus().empty());
}

TEST_F(BonusMomentTest, TwoShownLocksAreReportedEveryFrame) {
    auto* first = world->CreateObject("First")->AddComponent<LockBonus>();
    world->CreateObject("Second")->AddComponent<LockBonus>();
    world->Frame(kFrame);
    // Drops what was logged while the locks started, so exactly two frames are counted: 2 locks *
    // 2 frames = 4.
    logs.clear();
    world->Frame(kFrame);
    world->Frame(kFrame);
    const auto reports = std::count(logs.begin(), logs.end(), std::string(LockBonus::kTwoLocks));
    EXPECT_EQ(reports, 4);  // each lock, each frame
    // With one lock hidden, the other is alone and the reports stop.
    first->gameObject().SetActive(false);
    logs.clear();
    world->Frame(kFrame);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), std::string(LockBonus::kTwoLocks)), 0);
}

}  // namespace
}  // namespace game
