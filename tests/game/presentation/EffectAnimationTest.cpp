/*
 * Steps small worlds by hand to check UI effects that shrink a panel, pop a changed text, fade a
 * hint out and make a prompt blink. The tests set an effect going, run frames and read the
 * resulting scale or alpha. Worlds are local to their test, so no state passes from one to the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/AnimationOnTextChange.h"
#include "game/presentation/effects/FadeOutAfter.h"
#include "game/presentation/effects/ShrinkAnimation.h"
#include "game/presentation/effects/TextBlink.h"

namespace game {
namespace {

TEST(EffectAnimation, ShrinkFinishesOnceWhenTheScaleIsAllButGone) {
    sa::World world;
    sa::GameObject* o = world.CreateObject("Panel");
    auto* shrink = o->AddComponent<ShrinkAnimation>();
    int finished = 0;
    shrink->eventOnFinish.AddListener([&] { ++finished; });
    world.Frame(0.01f);
    shrink->Play();
    int frames = 0;
    // The limit keeps a shrink that never finishes from hanging the test.
    while (finished == 0 && frames < 100) {
        world.Frame(0.01f);
        ++frames;
    }
    // The length of the scale starts at 1.732 and loses 8 * 0.01 = 0.08 a frame: 0.132 after 20
    // frames and 0.052 after 21, the first value within 0.1.
    EXPECT_EQ(frames, 21);  // about 0.2 s from (1, 1, 1) at speed 8
    world.Frame(0.01f);
    EXPECT_EQ(finished, 1);
    EXPECT_LE(o->transform().localScale().Length(), 0.1f);
}

TEST(EffectAnimation, TextChangePopsOnHigherNumbersAndSkipsTextsWithoutOne) {
    struct Case {
        const char* from;
        const char* to;
        bool useRegex;
        bool onlyHigher;
        bool pops;
    };
    // With the higher check on, a missing number on either side means no pop, as in Loading to 12
    // or 12 to twelve. With it off, even 5 to 4 pops.
    const Case cases[] = {
        {"1,000", "1,001", true, true, true},  {"1,001", "1,000", true, true, false},
        {"5", "6", false, true, true},         {"5", "4", false, false, true},
        {"Loading", "12", false, true, false}, {"12", "twelve", true, true, false},
        {"12", "twelve", true, false, true},
    };
    for (const Case& c : cases) {
        sa::World world;
        world.SetFixedDeltaTime(0.02f);
        sa::GameObject* o = world.CreateObject("Value");
        auto* label = o->AddComponent<sa::Label>(c.from);
        auto* pop = o->AddComponent<AnimationOnTextChange>();
        pop->useRegex = c.useRegex;
        pop->tryCheckTextValueIsHigher = c.onlyHigher;
        world.Frame(0.02f);
        label->SetText(c.to);
        world.Frame(0.02f);
        EXPECT_EQ(pop->animating(), c.pops) << c.from << " -> " << c.to;
        // The text is remembered even when nothing pops, so the next comparison starts from what
        // shows now.
        EXPECT_EQ(pop->currentText, c.to);
        for (int i = 0; i < 10; ++i) world.Frame(0.02f);
        EXPECT_FALSE(pop->animating());
        EXPECT_EQ(o->transform().localScale(), (sa::Vec3{1.f, 1.f, 1.f}));
    }
}

TEST(EffectAnimation, FadeOutHidesAndShowsWholeAgainWhenReshown) {
    sa::World world;
    sa::GameObject* o = world.CreateObject("Hint");
    auto* label = o->AddComponent<sa::Label>("Tap the bubble");
    auto* fade = o->AddComponent<FadeOutAfter>();
    fade->interval = 0.5f;
    fade->fadeDuration = 0.5f;
    // Showing it again starts the wait with the fields just set: 0.5 s and 0.5 s of fading, well
    // within the 2 s of frames below.
    o->SetActive(false);
    o->SetActive(true);
    for (int i = 0; i < 40; ++i) world.Frame(0.05f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(label->alpha(), FadeOutAfter::kFadedAlpha);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(label->alpha(), 1.f);
}

TEST(EffectAnimation, TextBlinkBreathesBetweenItsBounds) {
    sa::World world;
    sa::GameObject* o = world.CreateObject("Prompt");
    auto* label = o->AddComponent<sa::Label>("Press");
    auto* blink = o->AddComponent<TextBlink>();
    blink->speed = 100.f;
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 600; ++i) {
        world.Frame(0.01f);
        low = std::min(low, label->alpha());
        high = std::max(high, label->alpha());
    }
    // The comparison allows only rounding error, so the blink must reach both bounds within its 6
    // s, not just come near them.
    EXPECT_FLOAT_EQ(low, 10.f / 255.f);
    EXPECT_FLOAT_EQ(high, 1.f);
}

}  // namespace
}  // namespace game
