/*
 * Checks when an Interval calls its handler, and how it stops, restarts and disappears. The timer
 * compares its counter with the period before it adds the frame's time, so a tick comes one frame
 * later than a plain sum suggests. Tests step a World with fixed frame times and count ticks or
 * note their frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/startup/Interval.h"

using game::Interval;

namespace {

// Frames (1-based) on which a fresh timer ticked.
std::vector<int> TickFrames(float period, float dt, int frames) {
    sa::World world;
    std::vector<int> ticks;
    // Captured by reference and used as the loop variable below, so the handler records the number
    // of the frame that is running.
    int frame = 0;
    Interval::Start([&](Interval&) { ticks.push_back(frame); }, period);
    for (frame = 1; frame <= frames; ++frame) world.Frame(dt);
    return ticks;
}

TEST(TimerInterval, CadenceFollowsSummedFrameTimes) {
    struct Case {
        float period;
        float dt;
        std::vector<int> ticks;
    };
    // For period 0.5 and frames of 0.3 the checks see 0, 0.3 and 0.6, so frame 3 ticks. The
    // counter restarts at 0.3, and frame 5 sees 0.6 again.
    const Case cases[] = {
        {0.f, 0.25f, {1, 2, 3, 4, 5, 6}},  // every frame from the first
        {1.f, 0.25f, {5}},                 // checks see 0, .25, .5, .75, 1.0
        {0.5f, 0.3f, {3, 5}},              // excess over the period is dropped, not carried
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TickFrames(c.period, c.dt, 6), c.ticks) << "period " << c.period << " dt " << c.dt;
    }
    EXPECT_EQ(TickFrames(1.f, 0.25f, 13), (std::vector<int>{5, 9, 13}));  // restarts at 0.25 after a tick
}

TEST(TimerInterval, StopKeepsCountAndTheTwoStartsDiffer) {
    sa::World world;
    int ticks = 0;
    Interval* t = Interval::Start([&](Interval&) { ++ticks; }, 1.f);
    for (int i = 0; i < 3; ++i) world.Frame(0.25f);  // counter 0.75
    t->StopTick();
    for (int i = 0; i < 10; ++i) world.Frame(0.25f);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(t->counter, 0.75f);

    t->StartTickWithoutResetCounter();
    world.Frame(0.25f);  // sees 0.75
    world.Frame(0.25f);  // sees 1.0
    EXPECT_EQ(ticks, 1);

    world.Frame(0.25f);
    // The counter stands at 0.5 here; without the reset the next tick would come on the third
    // frame instead of the fifth.
    t->StartTick();  // count over from 0: next tick after five more frames
    for (int i = 0; i < 4; ++i) world.Frame(0.25f);
    EXPECT_EQ(ticks, 1);
    world.Frame(0.25f);
    EXPECT_EQ(ticks, 2);
}

TEST(TimerInterval, OneShotTicksOnceAndGoes) {
    sa::World world;
    int ticks = 0;
    Interval* t = Interval::Start(
        [&](Interval& self) {
            // Called from inside the timer's own handler, which still goes on to count the tick.
            // With a period of 0 the timer would otherwise tick on all five frames.
            self.StopTickAndDestroy();
            ++ticks;
        },
        0.f);
    sa::Handle<Interval> handle(t);
    for (int i = 0; i < 5; ++i) world.Frame(0.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.FindObject("Interval"), nullptr);
}

TEST(TimerInterval, GoesWithItsParentButOutlivesItsMaker) {
    sa::World world;
    int childTicks = 0;
    int freeTicks = 0;
    sa::GameObject* owner = world.CreateObject("Owner");
    // Passing owner makes the timer its child, so destroying owner after the first frame leaves
    // one tick. The timer below has no parent and ticks on all three.
    Interval::Start([&](Interval&) { ++childTicks; }, 0.f, owner);
    Interval::Start([&](Interval&) { ++freeTicks; }, 0.f);
    world.Frame(0.1f);
    world.Destroy(owner);
    world.Frame(0.1f);
    world.Frame(0.1f);
    EXPECT_EQ(childTicks, 1);
    EXPECT_EQ(freeTicks, 3);
    EXPECT_EQ(world.FindObjectsOfType<Interval>().size(), 1u);
}

TEST(TimerInterval, AThrowingHandlerKeepsItsCadence) {
    // Keeps the deliberate errors out of the test output; echo is a global setting, so it is
    // turned back on at the end.
    sa::Log::SetEcho(false);
    sa::World world;
    int ticks = 0;
    Interval::Start(
        [&](Interval&) {
            ++ticks;
            throw std::runtime_error("tick failed");
        },
        1.f);
    for (int i = 0; i < 9; ++i) world.Frame(0.25f);
    // The counter restarts even when the handler throws. If it stayed at 1.0, frames 6 to 9 would
    // tick as well.
    EXPECT_EQ(ticks, 2);  // frames 5 and 9, not every frame after the first failure
    sa::Log::SetEcho(true);
}

}  // namespace
