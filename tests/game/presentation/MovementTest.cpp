/*
 * Checks the components that move, shake, hide or switch on objects over time, by running a set
 * number of frames and comparing positions with values worked out by hand. Each test makes its own
 * world and passes its own frame length, so distance is speed times frame length times frame
 * count. Screen size and the random generator are shared beyond one world, so tests that depend on
 * them set them first. Several checks pin down the order inside a frame, such as placing an object
 * before advancing its angle or testing a countdown before adding to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/DisableAfter.h"
#include "game/presentation/visibility/EnableComponentAfter.h"
#include "game/presentation/visibility/Follow.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/presentation/visibility/FollowScreenInWorldWithTag.h"
#include "game/presentation/visibility/InterpolatePoints.h"
#include "game/presentation/visibility/ObjectShake.h"
#include "game/presentation/visibility/PLAutoScroll.h"
#include "game/presentation/visibility/SpinEllipse.h"

namespace game {
namespace {

void Frames(sa::World& world, int n, float dt) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
}

sa::GameObject* At(sa::World& world, const char* name, sa::Vec3 p) {
    sa::GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(p);
    return o;
}

// Compares axis by axis, so a failure names the axis; an eps of 0 asks for exact equality.
void ExpectNear(const sa::Vec3& a, const sa::Vec3& b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(Movement, FollowLandsOnItsTargetAndReportsEveryFrameItStaysClose) {
    sa::World world;
    sa::GameObject* coin = At(world, "Coin", {0.f, 0.f, 0.f});
    sa::GameObject* counter = At(world, "Counter", {30.f, 40.f, 0.f});  // 50 away
    int finished = 0;
    // The sides 30 and 40 give a distance of exactly 50. At 2000 units a second and 0.005 s a
    // frame the coin covers 10 a frame and arrives on the fifth.
    Follow::StartAnimation(*coin, counter, 2000.f, 0.1f, [&](sa::GameObject&) { ++finished; });

    Frames(world, 4, 0.005f);  // 10 units a frame
    EXPECT_NEAR((counter->transform().position() - coin->transform().position()).Length(), 10.f, 1e-3f);
    EXPECT_EQ(finished, 0);
    world.Frame(0.005f);  // 0.025 s in
    EXPECT_EQ(coin->transform().position(), counter->transform().position());
    EXPECT_EQ(finished, 1);
    // The callback is not a one-time event: three more frames on the target raise the count from 1
    // to 4.
    Frames(world, 3, 0.005f);
    EXPECT_EQ(finished, 4);

    world.Destroy(counter);
    // The count stays at 4, so a missing target is not taken for an arrival.
    world.Frame(0.005f);
    world.Frame(0.005f);  // a vanished target leaves the coin be
    EXPECT_EQ(finished, 4);
}

TEST(Movement, StraightAndScreenFixedGlidesAfterFixedFrames) {
    sa::Screen::SetSize(300, 400);  // diagonal 500
    struct Case {
        const char* name;
        bool useLerp;
        bool screenFix;
        int frames;
        float x;  // along the way from 0 toward 100
    };
    // A second lerp step covers 0.8 of what is left: 80 + 0.8 * 20 = 96. The screen-fixed case
    // adds a third of the 500 diagonal per second to the plain speed, so one frame of 0.1 s gives
    // 0.8 + 16.67, about 17.47.
    const Case cases[] = {
        {"straight", false, false, 5, 4.f},    // 8 u/s * 0.1 s * 5
        {"lerp", true, false, 1, 80.f},        // 0.8 of the way
        {"lerp twice", true, false, 2, 96.f},  //
        {"screen fixed", false, true, 1, 0.8f + 500.f / 3.f * 0.1f},
    };
    for (const Case& c : cases) {
        sa::World world;
        sa::GameObject* mover = At(world, "Mover", {0.f, 0.f, 0.f});
        sa::GameObject* b = At(world, "B", {100.f, 0.f, 0.f});
        auto* ip = mover->AddComponent<InterpolatePoints>();
        ip->pointB = b->handle();
        ip->useLerp = c.useLerp;
        ip->screenFix = c.screenFix;
        Frames(world, c.frames, 0.1f);
        EXPECT_NEAR(mover->transform().position().x, c.x, 1e-3f) << c.name;
    }
    // The screen size is global and outlives this test's worlds, so the usual size is put back for
    // the tests that follow.
    sa::Screen::SetSize(1080, 1920);
}

TEST(Movement, InterpolatePointsRestartsFromItsStartOnArrival) {
    sa::World world;
    sa::GameObject* mover = At(world, "Mover", {1.f, 2.f, 0.f});
    sa::GameObject* b = At(world, "B", {1.f, 3.f, 0.f});
    auto* ip = mover->AddComponent<InterpolatePoints>();
    ip->pointB = b->handle();
    int arrivals = 0;
    ip->eventOnFinish.AddListener([&] { ++arrivals; });

    Frames(world, 4, 0.025f);  // 0.2 a frame: 0.8 of the 1.0 way, just at the 0.2 line
    EXPECT_EQ(arrivals, 1);
    ExpectNear(mover->transform().position(), {1.f, 2.f, 0.f}, 1e-5f, "back at the start");

    // Even with the reset off, the custom start applies on arrival. The mover is back at its first
    // start by now, so four more frames bring the second arrival.
    ip->resetOnFinish = false;
    ip->useCustomBeginPos = true;
    ip->customBeginPos = {5.f, 5.f, 0.f};
    Frames(world, 4, 0.025f);
    EXPECT_EQ(arrivals, 2);
    ExpectNear(mover->transform().localPosition(), {5.f, 5.f, 0.f}, 1e-5f, "custom start");
}

TEST(Movement, SpinEllipseAndAutoScrollAfterFixedFrames) {
    sa::World world;
    auto* spin = world.CreateObject("Moon")->AddComponent<SpinEllipse>();
    spin->tilt = 0.f;
    // The angle grows by five times the speed: 18 gives 90 degrees a second, or 45 in a frame of
    // 0.5 s.
    spin->speed = 18.f;  // 90 degrees a second
    world.Frame(0.5f);   // placed at alpha 0, then alpha 45
    ExpectNear(spin->transform().position(), {10.f, 0.f, 0.f}, 1e-4f, "alpha 0");
    // The position is set from the angle before the angle advances, so it lags one frame behind
    // alpha. At 45 degrees the half-axes of 10 and 5 give about (7.07, 3.54).
    world.Frame(0.5f);  // alpha 45
    ExpectNear(spin->transform().position(), {10.f * std::sqrt(0.5f), 5.f * std::sqrt(0.5f), 0.f}, 1e-4f,
               "45");
    EXPECT_FLOAT_EQ(spin->alpha, 90.f);
    spin->tilt = 90.f;
    // A frame of zero length places the moon without turning it further. At alpha 90 the untilted
    // point is (0, 5), and a quarter turn carries it to (-5, 0).
    world.Frame(0.f);  // alpha 90 on an ellipse turned upright: the short half-axis points along -x
    ExpectNear(spin->transform().position(), {-5.f, 0.f, 0.f}, 1e-4f, "tilted");

    auto* scroll = world.CreateObject("Ticker")->AddComponent<PLAutoScroll>();
    scroll->transform().SetLocalPosition({1.f, 7.f, 0.f});
    // Half a second in total moves the element from 1 to 5, which is 8 units a second; y is left
    // alone.
    Frames(world, 10, 0.05f);
    ExpectNear(scroll->transform().localPosition(), {5.f, 7.f, 0.f}, 1e-4f, "scroll");
    // On the interface the element moves along its anchored position, which is where it is drawn.
    sa::GameObject* strip = world.CreateObject("Strip");
    auto* rt = strip->AddComponent<sa::RectTransform>();
    rt->SetAnchoredPosition({-100.f, 20.f});
    strip->AddComponent<PLAutoScroll>()->speed = 400.f;
    // 400 units a second for half a second is 200, from -100 to 100.
    Frames(world, 10, 0.05f);
    EXPECT_NEAR(rt->anchoredPosition().x, 100.f, 1e-3f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 20.f);
}

// Decorative movers hold still where they are while calm motion is on, and go on from there when it
// is off again; movers that are not decoration ignore the setting.
TEST(Movement, DecorativeGlideAndSpinHoldStillUnderCalmMotion) {
    sa::World world;
    sa::GameObject* van = At(world, "Van", {0.f, 0.f, 0.f});
    sa::GameObject* b = At(world, "B", {100.f, 0.f, 0.f});
    auto* glide = van->AddComponent<InterpolatePoints>();
    glide->pointB = b->handle();
    // Holding still has to be asked for per component; the plain mover below leaves this unset and
    // serves as the control.
    glide->stillWhenCalm = true;
    auto* spin = world.CreateObject("Moon")->AddComponent<SpinEllipse>();
    spin->stillWhenCalm = true;
    spin->tilt = 0.f;
    sa::GameObject* plain = At(world, "Plain", {0.f, 0.f, 0.f});
    auto* other = plain->AddComponent<InterpolatePoints>();
    other->pointB = b->handle();

    world.Frame(0.5f);  // 4 units along; the moon placed at alpha 0, then alpha 20
    EXPECT_NEAR(van->transform().position().x, 4.f, 1e-4f);
    world.SetReducedMotion(true);
    // Three frames of 0.5 s would move the van 12 units. The plain mover does make them, going
    // from 4 to 16.
    Frames(world, 3, 0.5f);
    EXPECT_NEAR(van->transform().position().x, 4.f, 1e-4f) << "held where it was";
    EXPECT_FLOAT_EQ(spin->alpha, 20.f);
    EXPECT_NEAR(plain->transform().position().x, 16.f, 1e-4f) << "not decoration: moves on";
    world.SetReducedMotion(false);
    // One frame adds one step, 4 to 8 units and 20 to 40 degrees: the time spent held is not made
    // up afterwards.
    world.Frame(0.5f);
    EXPECT_NEAR(van->transform().position().x, 8.f, 1e-4f);
    EXPECT_FLOAT_EQ(spin->alpha, 40.f);
}

TEST(Movement, ShakeRunsOnceAtATimeAndStopsAfterItsSeconds) {
    sa::Random::Default().Seed(7);
    sa::World world;
    sa::GameObject* icon = At(world, "Icon", {2.f, 3.f, 0.f});
    auto* shake = icon->AddComponent<ObjectShake>();
    shake->seconds = 0.25f;  // two frames of 0.125 s, exact in binary
    world.Frame(0.125f);

    shake->Shake();
    world.Frame(0.125f);
    const sa::Vec3 p = icon->transform().position();
    EXPECT_NE(p, (sa::Vec3{2.f, 3.f, 0.f}));
    // The offset is random, so the check is on its length, at most 0.3 with a little room for
    // rounding.
    EXPECT_LE((p - sa::Vec3{2.f, 3.f, 0.f}).Length(), 0.3f + 1e-5f);
    EXPECT_EQ(icon->transform().rotation().x, 0.f);  // default axis: only z jitters
    EXPECT_NE(icon->transform().rotation().z, 0.f);
    shake->Shake();  // ignored while running: it must not push the stop back
    // This frame completes the 0.25 s of the first call. Had the second call restarted the timer,
    // the shake would still be running.
    world.Frame(0.125f);
    EXPECT_FALSE(shake->shaking());
    // Rotation returns to none when the shake stops, while the position may stay where the last
    // jitter put it.
    EXPECT_EQ(icon->transform().rotation(), sa::Quat{});

    // A new shake starts from where the last one left the object.
    const sa::Vec3 left = icon->transform().position();
    shake->Shake();
    world.Frame(0.125f);
    EXPECT_TRUE(shake->shaking());
    // Measured from the place where the last shake ended, not from (2, 3, 0), because that place
    // is the new centre.
    EXPECT_LE((icon->transform().position() - left).Length(), 0.3f + 1e-5f);
    world.Frame(0.125f);
    EXPECT_FALSE(shake->shaking());
}

TEST(Movement, ShakeEndsWhenHiddenAndCanReturnToItsFirstPlace) {
    sa::World world;
    sa::GameObject* icon = At(world, "Icon", {2.f, 3.f, 0.f});
    auto* shake = icon->AddComponent<ObjectShake>();
    // Makes the end of a shake put the object back exactly, which is why the checks below allow no
    // tolerance.
    shake->forceOriginalLocalPos = true;
    world.Frame(0.1f);
    shake->Shake();
    world.Frame(0.1f);
    icon->SetActive(false);  // mid-shake: its stop routine cannot run any more
    // Hiding has to clear the running state itself; otherwise the later Shake would be ignored as
    // one already in progress.
    EXPECT_FALSE(shake->shaking());
    ExpectNear(icon->transform().position(), {2.f, 3.f, 0.f}, 0.f, "restored");
    icon->SetActive(true);
    shake->Shake();
    EXPECT_TRUE(shake->shaking());  // shakes again
    Frames(world, 4, 0.1f);
    EXPECT_FALSE(shake->shaking());
    ExpectNear(icon->transform().position(), {2.f, 3.f, 0.f}, 0.f, "restored after stop");
}

TEST(Movement, TimersHideAndEnableAfterTheirTime) {
    sa::World world;
    sa::GameObject* toast = world.CreateObject("Toast");
    // Hidden while it is being set up, so that time and onStart have their values before the
    // component first becomes active.
    toast->SetActive(false);
    auto* after = toast->AddComponent<DisableAfter>();
    after->time = 0.5f;
    after->onStart = false;
    toast->SetActive(true);
    Frames(world, 3, 0.2f);  // the countdown checks 0, .2, .4
    EXPECT_TRUE(toast->activeSelf());
    // The check comes before the addition, so 0.4 still passed as too early; this fourth frame
    // sees 0.6 and hides the object.
    world.Frame(0.2f);
    EXPECT_FALSE(toast->activeSelf());

    // Shown again while an older countdown runs: the new one decides.
    toast->SetActive(true);
    Frames(world, 2, 0.2f);
    // Hiding and showing again after two frames starts a second countdown from zero.
    toast->SetActive(false);
    toast->SetActive(true);
    Frames(world, 2, 0.2f);  // the first countdown would have hidden it by now
    EXPECT_TRUE(toast->activeSelf());
    // Four frames since the second showing, the same count that hid the toast the first time.
    Frames(world, 2, 0.2f);
    EXPECT_FALSE(toast->activeSelf());

    sa::GameObject* host = world.CreateObject("Host");
    auto* later = host->AddComponent<PLAutoScroll>();
    // The scroller is just something to switch on; its movement is not looked at.
    later->SetEnabled(false);
    auto* enabler = host->AddComponent<EnableComponentAfter>();
    enabler->component = sa::Handle<sa::Component>(later);
    enabler->interval = 0.5f;
    // The enabler removes itself once it has done its work, which would leave a raw pointer
    // dangling. The handle turns false instead, and that is what the last check reads.
    const sa::Handle<EnableComponentAfter> enablerHandle(enabler);
    Frames(world, 3, 0.2f);  // count 0, .2, .4 before the additions
    EXPECT_FALSE(later->enabled());
    world.Frame(0.2f);
    EXPECT_TRUE(later->enabled());
    EXPECT_FALSE(enablerHandle);
}

TEST(Movement, ScreenFollowersTrackTheirTargetThroughTheMainCamera) {
    sa::Screen::SetSize(1080, 1920);
    sa::World world;
    world.CreateObject("Camera")->AddComponent<sa::Camera>();
    sa::GameObject* table = At(world, "Table", {1.f, 1.f, 0.f});
    auto* camera = sa::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    const sa::Vec3 screen = camera->WorldToScreen({1.f, 1.f, 0.f});

    auto* follower = world.CreateObject("Label")->AddComponent<FollowScreenInWorld>();
    follower->target = table->handle();
    follower->immediate = true;
    // Called directly, without a frame, to show that immediate mode reaches the target in a single
    // update.
    follower->CallUpdate();
    ExpectNear(follower->transform().position(), screen, 1e-3f, "immediate");

    follower->immediate = false;
    // Starting from the origin makes the eased position a plain fraction of the target: 0.4 of the
    // way is screen * 0.4.
    follower->transform().SetPosition({0.f, 0.f, 0.f});
    world.Frame(0.05f);  // 0.4 of the way
    ExpectNear(follower->transform().position(), screen * 0.4f, 1e-2f, "eased");

    // The tagged follower waits for its tag, then parks off screen while the carrier is hidden.
    auto* tagged = world.CreateObject("Arrow")->AddComponent<FollowScreenInWorldWithTag>();
    tagged->tag = "Pad";
    tagged->immediate = true;
    world.Frame(0.05f);
    EXPECT_FALSE(tagged->target);
    // The tag appears after the follower has already looked in vain, so the search has to go on.
    // The next frame both finds the table and moves to it.
    table->AddComponent<MultiTag>()->tags = {"Pad"};
    world.Frame(0.05f);
    EXPECT_EQ(tagged->target.get(), table);
    ExpectNear(tagged->transform().position(), screen, 1e-3f, "on the pad");
    table->SetActive(false);
    tagged->useAwakeMMCache = true;
    // The parked place is a fixed point with negative x and y, outside the screen, so it is
    // compared exactly.
    world.Frame(0.05f);
    ExpectNear(tagged->transform().position(), {-100.f, -100.f, -100.f}, 0.f, "parked");
}

}  // namespace
}  // namespace game
