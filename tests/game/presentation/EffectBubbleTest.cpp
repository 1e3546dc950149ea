/*
 * Checks that reward bubbles floating over a table pay once when collected, and that the success
 * line and the level-up stars appear and leave on time. Two of the bubble tests turn the bubble's
 * position into a screen point and send a press and a release through the world tap; another calls
 * the bubble's component directly. The timed tests step a fixed number of frames to land just
 * before or after a deadline. The fixture builds a new world and store for each test, so one
 * test's balance does not reach the next.
 */
#include <algorithm>
#include <string>

#include "EffectFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world2d/WorldTap.h"
#include "game/presentation/camera/CameraSwipe.h"
#include "game/core/economy/MoneyMiddleware.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/buttons/WorldButtonInput.h"
#include "game/presentation/effects/AddMoney.h"
#include "game/presentation/effects/LevelUpParticles.h"
#include "game/presentation/effects/MoneyTouch.h"

namespace game::test {
namespace {

using EffectBubble = EffectFixture;

// What each bubble pays, counted when the tap happens (the money accumulator's share included).
struct Kind {
    const char* bubble;
    // Filled from lambdas without captures, which convert to plain function pointers, so the table
    // and the worth have to come in as arguments.
    void (*spawn)(sa::GameObject& table, int worth);
    int (*balance)();
    int gain;
};

TEST_F(EffectBubble, ATapInTheWorldCollectsTheBubbleWithOrWithoutEffects) {
    const Kind kinds[] = {
        {"MoneyTouchParticle", [](sa::GameObject& t, int w) { Player::SpawnMoney({}, 0.f, w, t); },
         [] { return Player::GetMoney() + int(MoneyMiddleware::GetMoneyMiddleware()->accumulated); }, 25},
        {"XPTouchParticle", [](sa::GameObject& t, int w) { Player::SpawnXP({}, 0.f, w, t); },
         [] { return Player::GetInt("stats_total_xp", 0); }, 25},
        {"PopTouchParticle", [](sa::GameObject& t, int w) { Player::SpawnPopularity({}, 0.f, w, t); },
         [] { return Player::GetPopularity(); }, 25},
    };
    // Six rounds run in one world, so the balances keep growing; each round compares against its
    // own reading taken just before the tap.
    for (const bool effects : {true, false}) {
        for (const Kind& k : kinds) {
            const std::string what = std::string(k.bubble) + (effects ? " with effects" : " without effects");
            effects ? Player::UnlockItem("prop_setting_enable_particles")
                    : Player::LockItem("prop_setting_enable_particles");
            sa::GameObject* table = world->CreateObject("Table");
            table->transform().SetPosition({2.f, -3.f, 0.f});
            k.spawn(*table, 25);
            world->Frame(kDt);
            sa::GameObject* bubble = table->Find(k.bubble);
            // ASSERT leaves the test at once, so the lines below can use the bubble without a null
            // check.
            ASSERT_NE(bubble, nullptr) << what;

            const int before = k.balance();
            // Any value but zero would do: it shows that the tap itself set the counter back to 0.
            Player::SIGNAL_PAUSE_UPGRADES_COUNTER = 9.f;
            auto* tap = world->FindObjectOfType<sa::WorldTap>();
            const auto at = sa::WorldTap::ScreenPointOf(*bubble);
            ASSERT_TRUE(at) << what;
            // Press and release share the pointer number and the point, with no frame between
            // them, so nothing can read as a drag.
            tap->OnWorldPress(0, *at);
            tap->OnWorldRelease(0, *at, {});
            EXPECT_EQ(Player::SIGNAL_PAUSE_UPGRADES_COUNTER, 0.f) << what;
            EXPECT_TRUE(bubble->destroyed()) << what;
            EXPECT_EQ(k.balance(), before + k.gain) << what;
            world->Destroy(table);
            // Two seconds at 60 frames a second let this round's effects play out before the next
            // balance is read.
            Frames(120);
        }
    }
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(EffectBubble, CoinsLeaveFromWhereTheBubbleFloatsAndOneTapPaysOnce) {
    sa::GameObject* table = world->CreateObject("Table");
    Player::SpawnMoney({}, 0.f, 7, *table);
    world->Frame(kDt);
    sa::GameObject* bubble = table->Find("MoneyTouchParticle");
    ASSERT_NE(bubble, nullptr);
    // Taken before collecting, while the bubble still floats where the coins are expected to
    // start.
    const sa::Vec3 screen = sa::Camera::Main(*world)->WorldToScreen(bubble->transform().position());

    auto* touch = bubble->GetComponent<MoneyTouch>();
    touch->Collect();
    touch->Collect();  // a second touch lifting in the same frame
    AddMoney* coins = AddMoney::GetAddMoney();
    EXPECT_NEAR(coins->startPos.x, screen.x, 1e-3f);
    EXPECT_NEAR(coins->startPos.y, screen.y, 1e-3f);
    // Stays 7, not 14: the second Collect added nothing to the stream.
    EXPECT_EQ(coins->amount, 7);
    Frames(70);
    // After 70 frames, about 1.17 s, the payment has reached the balance; a second payment would
    // show here as 14.
    EXPECT_EQ(Player::GetMoney(), 7);
}

// The tap reaches a bubble through its world button: a drag of the camera ending on it, or a tutorial
// lock on the world buttons, leaves it waiting.
TEST_F(EffectBubble, ADragOrALockLeavesTheBubbleWaiting) {
    sa::GameObject* table = world->CreateObject("Table");
    Player::SpawnMoney({}, 0.f, 5, *table);
    world->Frame(kDt);
    sa::GameObject* bubble = table->Find("MoneyTouchParticle");
    ASSERT_NE(bubble, nullptr);
    auto* tap = world->FindObjectOfType<sa::WorldTap>();
    const auto at = sa::WorldTap::ScreenPointOf(*bubble);
    ASSERT_TRUE(at);
    // The three taps below are identical, so a different outcome can come only from the drag flag
    // or the lock.
    auto tapIt = [&] {
        tap->OnWorldPress(0, *at);
        tap->OnWorldRelease(0, *at, {});
    };

    auto* swipe = world->CreateObject("Swipe")->AddComponent<CameraSwipe>();
    swipe->SetEnabled(false);  // held still: the test says when it drags
    swipe->isDragging = true;
    tapIt();
    // Cleared before the next tap so that the lock is tested alone.
    swipe->isDragging = false;
    EXPECT_FALSE(bubble->destroyed());

    // The empty list makes no exception, so the bubble's own button is locked too.
    WorldButton::DisableAllExcept({});
    tapIt();
    EXPECT_FALSE(bubble->destroyed());

    // The last tap is the control: it collects the bubble, which shows that the point was right
    // and that the earlier taps were held back by the drag and the lock.
    WorldButton::EnableAll();
    tapIt();
    EXPECT_TRUE(bubble->destroyed());
}

// The success line stays, fades out and hides two seconds after it shows; a new line starts its time
// again, even over one still fading.
TEST_F(EffectBubble, TheSuccessLineFadesOutAfterItsTimeAndANewOneStartsAgain) {
    sa::GameObject* line = Find("Popups/Toasts/CenterScreenWarn");
    auto* label = line->GetComponentInChildren<sa::Label>(true);
    auto* group = line->GetComponent<sa::CanvasGroup>();
    Player::ShowSuccess("Saved");
    Frames(1);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(label->text(), "Saved");
    Frames(100);  // 1.7 s: fading
    EXPECT_TRUE(line->activeSelf());
    EXPECT_LT(group->alpha(), 1.f);  // the line and its backing fade together
    Player::ShowSuccess("Again");
    Frames(1);
    EXPECT_EQ(label->text(), "Again");
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    // 202 frames, about 3.4 s, have passed since "Saved" but only 101, about 1.7 s, since "Again".
    // A line still on its first timer would be hidden by now.
    Frames(100);
    EXPECT_TRUE(line->activeSelf());
    // 131 frames since "Again" make about 2.2 s, past the two seconds.
    Frames(30);
    EXPECT_FALSE(line->activeSelf());
}

TEST_F(EffectBubble, LevelUpBurstsStarsThatGoAfterFiveSeconds) {
    Player::AddtXP(10, {}, false, false);
    Frames(70);  // the commit levels up
    ASSERT_GE(Player::GetLevel(), 2);
    auto* burst = Find("Popups/LevelUp")->GetComponent<LevelUpParticles>();
    EXPECT_EQ(burst->particleList.size(), 20u);
    EXPECT_TRUE(Find("Popups/LevelUp")->activeSelf());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound_levelup"), 1);
    // 302 frames are about 5.03 s; the two spare frames keep the check off the exact five-second
    // edge.
    Frames(5 * 60 + 2);
    EXPECT_TRUE(burst->particleList.empty());
    EXPECT_EQ(world->FindObject("XPParticleLevelUp"), nullptr);

    // With the effects setting locked, even a direct call to Particle must add no stars.
    Player::LockItem("prop_setting_enable_particles");
    burst->Particle();
    EXPECT_TRUE(burst->particleList.empty());
}

}  // namespace
}  // namespace game::test
