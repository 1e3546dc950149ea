/*
 * Checks the effects that change images and sprites over time, and the one that hands out sorting
 * orders to sprite masks. Each test builds its own world, steps it with a fixed frame time and
 * compares the result with a value worked out from speed and elapsed time. The random source and
 * the mask order counter are shared beyond a single world, so the tests that set them also put
 * them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Random.h"
#include "game/presentation/effects/ImageBlink.h"
#include "game/presentation/effects/RandomSpriteColor.h"
#include "game/presentation/effects/RawImageBlink.h"
#include "game/presentation/effects/SpriteMaskRangeFixer.h"

namespace game {
namespace {

void Frames(sa::World& world, int n, float dt) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
}

TEST(Blinkers, ImageBlinkFallsFromFullAtItsDefaultSpeedAndTurnsAtItsBounds) {
    sa::World world;
    sa::GameObject* o = world.CreateObject("Halo");
    // Three different channel values, so a blink that wrote more than the alpha would be noticed.
    auto* image = o->AddComponent<sa::Image>(sa::Color(0.2f, 0.4f, 0.6f, 1.f));
    auto* blink = o->AddComponent<ImageBlink>();
    EXPECT_EQ(blink->min, 0.f);
    EXPECT_EQ(blink->max, 255.f);
    EXPECT_EQ(blink->alpha, 255.f);
    EXPECT_FALSE(blink->up);
    EXPECT_EQ(blink->speed, 32.f);

    Frames(world, 100, 0.01f);  // one second: 32 down, drawn as whole steps of the 0..255 scale
    EXPECT_NEAR(blink->alpha, 223.f, 0.01f);
    // Compares with the floor of the actual alpha, not with 223: summed frame times may leave it
    // just under 223, which is drawn as 222.
    EXPECT_FLOAT_EQ(image->alpha(), std::floor(blink->alpha) / 255.f);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);  // the colour is kept

    // With the first 100 frames this makes 8 s, or 256 steps at speed 32. The bottom is reached
    // after 255, so only a few frames of rising remain and alpha is still close to 0.
    Frames(world, 700, 0.01f);  // 255 / 32 = 7.97 s in all: at the bottom, on its way up
    EXPECT_TRUE(blink->up);
    EXPECT_GT(blink->alpha, 0.f);
    EXPECT_LT(blink->alpha, 10.f);
}

TEST(Blinkers, ImageBlinkWithALeaderCopiesItAndWithoutAnImageDoesNothing) {
    sa::World world;
    sa::GameObject* lead = world.CreateObject("Lead");
    lead->AddComponent<sa::Image>();
    auto* leader = lead->AddComponent<ImageBlink>();
    leader->speed = 100.f;
    sa::GameObject* follower = world.CreateObject("Follower");
    auto* image = follower->AddComponent<sa::Image>();
    auto* member = follower->AddComponent<ImageBlink>();
    member->timestamp = sa::Handle<ImageBlink>(leader);
    // At its own speed the member would only fall to 253.5 in 1.5 s, while the leader falls by 150
    // to 105. Equal alphas therefore prove the copying.
    member->speed = 1.f;
    sa::GameObject* bare = world.CreateObject("Bare");
    auto* idle = bare->AddComponent<ImageBlink>();

    Frames(world, 150, 0.01f);
    EXPECT_NEAR(leader->alpha, 105.f, 1.f);
    // Leader first in the frame: the member shows what the leader shows.
    EXPECT_EQ(member->alpha, leader->alpha);
    EXPECT_FLOAT_EQ(image->alpha(), std::floor(leader->alpha) / 255.f);
    // Without an image the blink does not even count down, so its alpha keeps the starting value.
    EXPECT_EQ(idle->alpha, 255.f);
}

TEST(Blinkers, RawImageBlinkFallsFrom255To10InAbout7point7SecondsThenRises) {
    sa::World world;
    sa::GameObject* o = world.CreateObject("Lamp");
    auto* image = o->AddComponent<sa::RawImage>();
    auto* blink = o->AddComponent<RawImageBlink>();
    EXPECT_EQ(blink->alpha, 255.f);
    EXPECT_FALSE(blink->up);
    EXPECT_EQ(blink->speed, 32.f);

    Frames(world, 765, 0.01f);  // 7.65 s: 244.8 down, not there yet
    EXPECT_FALSE(blink->up);
    EXPECT_GT(blink->alpha, 10.f);
    // One more step of 0.32 from 10.2 would give 9.88; the alpha is held at exactly 10 and the
    // direction turns.
    world.Frame(0.01f);  // 7.66 s: at the lower bound, turned
    EXPECT_FLOAT_EQ(blink->alpha, 10.f);
    EXPECT_TRUE(blink->up);
    EXPECT_FLOAT_EQ(image->alpha(), 10.f / 255.f);
    Frames(world, 100, 0.01f);
    // One second of rising at speed 32 from the bound: 10 + 32 = 42.
    EXPECT_NEAR(blink->alpha, 42.f, 0.1f);
    EXPECT_TRUE(blink->up);
}

TEST(Blinkers, RandomSpriteColorPicksAtOnceThenEveryDelayOpaque) {
    sa::World world;
    sa::GameObject* o = world.CreateObject("Beacon");
    auto* sprite = o->AddComponent<sa::SpriteRenderer>();
    auto* colours = o->AddComponent<RandomSpriteColor>();
    EXPECT_EQ(colours->delay, 2.f);
    EXPECT_TRUE(colours->setOnStart);
    // None of these is opaque, so the checks below also show that the picked colour's own alpha is
    // replaced by 1.
    const sa::Color red(1.f, 0.f, 0.f, 0.5f), green(0.f, 1.f, 0.f, 0.2f), blue(0.f, 0.f, 1.f, 0.f);
    colours->colors = {red, green, blue};
    // Scripted picks are indexes into the colours: first 2, blue, then 1, green.
    sa::Random::Default().ScriptInts({2, 1});

    world.Frame(0.25f);
    EXPECT_EQ(sprite->color, blue.WithAlpha(1.f));
    // Steps of 0.25 add up without rounding, so eight frames make exactly 2 s and the change falls
    // on the ninth.
    Frames(world, 7, 0.25f);  // 2 s counted: the next frame draws again
    EXPECT_EQ(sprite->color, blue.WithAlpha(1.f));
    world.Frame(0.25f);
    EXPECT_EQ(sprite->color, green.WithAlpha(1.f));
    // The default random source outlives this test, and a leftover script would steer later draws.
    sa::Random::Default().ClearScript();
}

TEST(Blinkers, SpriteMaskRangeFixerGivesEachGroupItsOwnPairOfOrders) {
    // The counter is static and goes up by two for each group. From 994, A gets 995 and 996, B's
    // sprite gets 998 and C's gets 1000, which reaches the wrap.
    SpriteMaskRangeFixer::index = 994;
    sa::World world;
    auto group = [&](const char* name) {
        sa::GameObject* o = world.CreateObject(name);
        auto* sprite = o->AddComponent<sa::SpriteRenderer>();
        auto* mask = o->AddComponent<sa::SpriteMask>();
        auto* fixer = o->AddComponent<SpriteMaskRangeFixer>();
        fixer->sortingLayerName = "Center1";
        fixer->renderers = {sa::Handle<sa::SpriteRenderer>(sprite)};
        fixer->masks = {sa::Handle<sa::SpriteMask>(mask)};
        return std::make_pair(sprite, mask);
    };
    auto a = group("A");
    auto b = group("B");
    auto c = group("C");
    world.Frame(0.01f);
    EXPECT_EQ(a.first->sortingLayerName, "Center1");
    EXPECT_EQ(a.first->sortingOrder, 996);
    EXPECT_EQ(a.second->sortingLayerName, "Center1");
    EXPECT_EQ(a.second->rangeFrom, 995);
    EXPECT_EQ(a.second->rangeTo, 996);
    // The upper end of the range counts: A's sprite at 996 is masked, while B's at 998 lies
    // outside 995 to 996.
    EXPECT_TRUE(a.second->Affects(*a.first));
    EXPECT_FALSE(a.second->Affects(*b.first));
    EXPECT_EQ(b.first->sortingOrder, 998);
    // At 1000 the orders start again from the bottom.
    EXPECT_EQ(c.first->sortingOrder, 1000);
    EXPECT_EQ(SpriteMaskRangeFixer::index, 0);
    // Set again even though 0 is expected above, because a failed EXPECT does not stop the test
    // and the static value would carry over.
    SpriteMaskRangeFixer::index = 0;
}

}  // namespace
}  // namespace game
