/*
 * Plays animations frame by frame, at 60 frames a second, and compares scale, alpha, position and
 * callbacks with values worked out from the clip. A trigger puts the object in its starting pose
 * at once, so some checks come before the first Frame. Later checks count frames to land before or
 * after a known moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/AlphaFade.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiScene.h"

namespace sa::test {
namespace {

using AnimatorTest = UiScene;

TEST_F(AnimatorTest, OpenPopsInAndCloseHidesWhenItEnds) {
    GameObject* panel = Box("Panel", {540.f, 960.f}, {800.f, 600.f});
    panel->SetActive(false);
    auto* anim = panel->AddComponent<Animator>();

    ASSERT_TRUE(anim->SetTrigger("Open"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.9f);
    // The test adds no CanvasGroup itself, so one must be there once the trigger returns.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 0.f);
    float peak = 0.f;
    for (int i = 0; i < 15; ++i) {  // 0.25 s
        Frame();
        peak = std::max(peak, panel->transform().localScale().x);
    }
    // The peak is sampled once a frame and may fall between two samples, hence the wide tolerance.
    EXPECT_NEAR(peak, 1.05f, 0.02f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 1.f);
    EXPECT_FALSE(anim->playing());

    ASSERT_TRUE(anim->SetTrigger("Close"));
    for (int i = 0; i < 8; ++i) Frame();  // 0.133 s: still closing
    EXPECT_TRUE(panel->activeSelf());
    // The ninth frame falls right on 0.15 s, where rounding could leave the clip just short; the
    // tenth is clearly past it.
    Frame();
    Frame();  // past 0.15 s
    EXPECT_FALSE(panel->activeSelf());
    // Back at rest, so a plain switch-on shows it whole.
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 1.f);
    EXPECT_FALSE(anim->SetTrigger("Close")) << "nothing to close on a hidden object";
}

TEST_F(AnimatorTest, CustomClipsCallTheirEventsOnTimeAndRestartFromTheStart) {
    GameObject* news = Box("News", {540.f, 960.f}, {800.f, 200.f});
    auto* anim = news->AddComponent<Animator>();
    std::vector<std::string> calls;
    AnimClip clip;
    clip.duration = 0.5f;
    clip.offsetY = {{0.f, 0.f}, {0.5f, 100.f}};
    // Listed out of order on purpose: the calls must follow the event times, not the list.
    clip.events = {{0.4f, [&] { calls.push_back("Pop"); }}, {0.1f, [&] { calls.push_back("Show"); }}};
    anim->AddClip("Show", clip);  // wins over the built-in "Show"

    anim->SetTrigger("Show");
    for (int i = 0; i < 9; ++i) Frame();  // 0.15 s
    EXPECT_EQ(calls, (std::vector<std::string>{"Show"}));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Show", "Pop"}));
    // 39 frames make 0.65 s, past the clip's end, and the last offset stays: 960 + 100.
    EXPECT_FLOAT_EQ(news->GetComponent<RectTransform>()->anchoredPosition().y, 1060.f);

    calls.clear();
    // Offsets add to the resting position, not to where the last play ended; otherwise replays
    // would drift, here to 1160 by the end.
    anim->Restart();
    EXPECT_FLOAT_EQ(news->GetComponent<RectTransform>()->anchoredPosition().y, 960.f)
        << "from where it rests";
    // 40 frames are 0.67 s, enough to pass both events, so silence shows that Reset stopped the
    // play.
    anim->Reset();
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(anim->SetTrigger("NoSuchClip"));
}

// A slide out of the way: over its duration, or at once with calm motion.
TEST_F(AnimatorTest, ASlideSettledWhenCalmLandsAtOnceWithCalmMotion) {
    GameObject* drawer = Box("Drawer", {540.f, 150.f}, {1080.f, 300.f});
    auto* anim = drawer->AddComponent<Animator>();
    int calls = 0;
    AnimClip shut;
    shut.duration = 0.25f;
    shut.offsetY = {{0.f, 0.f}, {0.25f, -300.f}};
    shut.deactivateAtEnd = true;
    shut.settleWhenCalm = true;
    shut.events = {{0.2f, [&] { ++calls; }}};
    anim->AddClip("Shut", shut);
    auto* rect = drawer->GetComponent<RectTransform>();

    for (const bool calm : {false, true}) {
        world.SetReducedMotion(calm);
        drawer->SetActive(true);
        calls = 0;
        ASSERT_TRUE(anim->SetTrigger("Shut"));
        // With calm motion the whole slide happens inside SetTrigger: 150 - 300 = -150, and the
        // event at 0.2 s is still called, once.
        EXPECT_NEAR(rect->anchoredPosition().y, calm ? -150.f : 150.f, 1e-3f) << calm;
        EXPECT_EQ(calls, calm ? 1 : 0) << calm;
        Frame();
        EXPECT_EQ(drawer->activeSelf(), !calm) << calm;
        if (!calm) {
            // 0.25 s is 15 frames, so one frame moves the drawer by 20, to 130.
            EXPECT_NEAR(rect->anchoredPosition().y, 150.f - 300.f / 15.f, 1e-3f);
        }
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_FALSE(drawer->activeSelf()) << calm;
        EXPECT_EQ(calls, 1) << calm;
    }
}

TEST_F(AnimatorTest, AlphaFadeRunsOverItsDurationOrAtOnce) {
    GameObject* black = Box("Black", {540.f, 960.f}, {1080.f, 1920.f});
    auto* group = black->AddComponent<CanvasGroup>();
    auto* fade = black->AddComponent<AlphaFade>();
    int done = 0;
    fade->Fade(0.01f, 1.f, 0.5f, [&] { ++done; });
    for (int i = 0; i < 15; ++i) Frame();  // 0.25 s
    // Halfway through the fade: 0.01 + 0.99 * 0.5 = 0.505.
    EXPECT_NEAR(group->alpha(), 0.505f, 0.01f);
    EXPECT_EQ(done, 0);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_EQ(done, 1);

    // With no duration, both the final alpha and the callback must arrive before Fade returns,
    // without a frame.
    fade->Fade(1.f, 0.f, 0.f, [&] { ++done; });
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace sa::test
