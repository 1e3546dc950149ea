/*
 * Checks how a clock turns uneven frame times into whole fixed steps. Advance returns how many
 * steps to run now and keeps the unused remainder for the next call, so the order and number of
 * calls matter within each test. The cases cover the remainder, rounding over thousands of frames,
 * the cap on steps and rejected arguments.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsClock.h"

namespace sa {
namespace {

TEST(PhysicsClock, FiftyMillisecondFrameRunsTwoStepsAndCarriesTen) {
    PhysicsClock clock;  // 0.02 s steps
    EXPECT_EQ(clock.Advance(0.05f), 2);
    EXPECT_NEAR(clock.Carried(), 0.01f, 1e-6f);
    EXPECT_EQ(clock.Advance(0.01f), 1);  // 0.01 carried + 0.01 = one step
    EXPECT_NEAR(clock.Carried(), 0.f, 1e-6f);
}

TEST(PhysicsClock, StepSizedFramesNeverDrift) {
    PhysicsClock clock;
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(clock.Advance(0.02f), 1) << "frame " << i;
    PhysicsClock half;
    int steps = 0;
    for (int i = 0; i < 10000; ++i) steps += half.Advance(0.01f);
    EXPECT_EQ(steps, 5000);
    PhysicsClock sixty;
    steps = 0;
    for (int i = 0; i < 600; ++i) steps += sixty.Advance(1.f / 60.f);
    EXPECT_EQ(steps, 500);  // 10 s
}

TEST(PhysicsClock, CapsStepsPerFrameAndDropsTheBacklog) {
    PhysicsClock clock(0.02f, 8);
    EXPECT_EQ(clock.Advance(1.0f), 8);
    // One second holds 50 steps of 0.02 s. Eight run, using 0.16 s, and the other 0.84 s must be
    // reported as dropped, not carried.
    EXPECT_NEAR(clock.DroppedTime(), 1.0f - 8 * 0.02f, 1e-5f);
    EXPECT_LT(clock.Carried(), 0.02f);
    EXPECT_EQ(clock.Advance(0.02f), 1);  // no catch-up afterwards
    EXPECT_FLOAT_EQ(clock.DroppedTime(), 0.f);
}

TEST(PhysicsClock, StepLengthAndCapAreSettable) {
    PhysicsClock clock;
    clock.SetStepLength(0.01f);
    EXPECT_FLOAT_EQ(clock.StepLength(), 0.01f);
    EXPECT_EQ(clock.Advance(0.05f), 5);
    clock.SetMaxStepsPerFrame(3);
    EXPECT_EQ(clock.Advance(0.05f), 3);
    EXPECT_EQ(clock.Advance(0.f), 0);
    EXPECT_THROW(clock.SetStepLength(0.f), std::invalid_argument);
    EXPECT_THROW(clock.SetMaxStepsPerFrame(0), std::invalid_argument);
    EXPECT_THROW(clock.Advance(-1.f), std::invalid_argument);
}

}  // namespace
}  // namespace sa
