/*
 * Checks two pieces of flight drawing as plain values: the midpoint, angle and length of a wire
 * between two points, and the marks a trail leaves by distance travelled.
 */
#include <gtest/gtest.h>

#include "game/rockets/TrailRecorder.h"
#include "game/rockets/WirePose.h"

using namespace game;
using sa::Vec3;

namespace {

TEST(WirePoseTest, TheWireReachesBothEndsAtAnySlope) {
    struct Case {
        Vec3 a, b;
        float angle, length;
    };
    // The angle is that of a - b, so swapping the ends turns it by 180 degrees: 53.13 becomes
    // -126.87.
    const Case cases[] = {
        {{4.f, 1.f}, {0.f, 1.f}, 0.f, 4.f},
        {{0.f, 3.f}, {0.f, -1.f}, 90.f, 4.f},  // vertical: a wire, not a dot
        {{3.f, 4.f}, {0.f, 0.f}, 53.130102f, 5.f},
        {{0.f, 0.f}, {3.f, 4.f}, -126.869898f, 5.f},
    };
    for (const Case& c : cases) {
        const WirePose pose = WirePose::Between(c.a, c.b);
        EXPECT_EQ(pose.position, (c.a + c.b) * 0.5f);
        EXPECT_NEAR(pose.angleDegrees, c.angle, 1e-4f);
        EXPECT_FLOAT_EQ(pose.length, c.length);
    }
}

TEST(TrailRecorderTest, MarksEveryOffsetOnTheScreenPlaneWhilePlaying) {
    TrailRecorder trail({0.f, 0.f, 0.f});
    EXPECT_FALSE(trail.Frame({1.f, 0.f}));  // not recording yet
    trail.SetPlaying(true);
    EXPECT_FALSE(trail.Frame({0.f, 0.05f, 9.f}));  // a depth change is no travel
    EXPECT_TRUE(trail.Frame({0.f, 0.1f}));
    EXPECT_FALSE(trail.Frame({0.06f, 0.16f}));
    // From the mark at (0, 0.1) this is (0.09, 0.07), about 0.114 away, though neither axis alone
    // reaches 0.1.
    EXPECT_TRUE(trail.Frame({0.09f, 0.17f}));  // past 0.1 from the last mark, diagonally
    trail.SetPlaying(false);
    EXPECT_FALSE(trail.Frame({5.f, 5.f}));
    EXPECT_EQ(trail.marks().size(), 2u);
    trail.Clear();
    EXPECT_TRUE(trail.marks().empty());
}

}  // namespace
