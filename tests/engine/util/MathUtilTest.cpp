/*
 * Pins down the contracts of the scalar, vector and quaternion helpers with hand-computed results.
 * The cases lean on the ends of each range: a factor beyond 1, a step longer than the way left,
 * zero vectors and angles that cross 0 degrees. Results that pass through roots or trigonometry
 * are compared within a tolerance, the simpler ones exactly.
 */
#include <gtest/gtest.h>

#include "engine/util/MathUtil.h"

using namespace sa;
using namespace sa::MathUtil;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(MathUtil, ScalarHelpers) {
    EXPECT_EQ(Clamp(5.f, 0.f, 1.f), 1.f);
    EXPECT_EQ(Clamp(-3, 0, 10), 0);
    EXPECT_EQ(Lerp(0.f, 10.f, 1.5f), 10.f);  // t is clamped
    EXPECT_EQ(LerpUnclamped(0.f, 10.f, 1.5f), 15.f);
    EXPECT_EQ(MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_EQ(MoveTowards(9.f, 10.f, 3.f), 10.f);  // never past the target
    EXPECT_EQ(MoveTowards(0.f, -10.f, 3.f), -3.f);
    EXPECT_NEAR(Atan2Deg(1.f, 0.f), 90.f, 1e-4f);
    EXPECT_NEAR(Atan2Deg(0.f, -1.f), 180.f, 1e-4f);
    EXPECT_NEAR(DeltaAngle(350.f, 10.f), 20.f, 1e-4f);
    EXPECT_NEAR(DeltaAngle(10.f, 350.f), -20.f, 1e-4f);
}

TEST(MathUtil, VectorMoveTowardsStopsAtTarget) {
    EXPECT_EQ(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 10.f), (Vec2{3, 4}));
    // The way from the origin to (3, 4) is 5 long, so a step of 1 covers a fifth of it: (0.6,
    // 0.8).
    const Vec2 step = MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 1.f);
    EXPECT_NEAR(step.x, 0.6f, 1e-6f);
    EXPECT_NEAR(step.y, 0.8f, 1e-6f);
    // With no distance left there is no direction to normalise, so the target itself must come
    // back and not NaN.
    EXPECT_EQ(MoveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 0.f), (Vec3{1, 1, 1}));
}

TEST(MathUtil, VectorSlerpTurnsDirectionAndLerpsLength) {
    ExpectNear(Slerp({2, 0, 0}, {0, 4, 0}, 0.5f), Vec3{2.1213203f, 2.1213203f, 0});  // 45 degrees, length 3
    ExpectNear(Slerp({1, 0, 0}, {0, 1, 0}, 0.f), Vec3{1, 0, 0});
    ExpectNear(Slerp({1, 0, 0}, {0, 1, 0}, 2.f), Vec3{0, 1, 0});
    ExpectNear(Slerp({1, 0, 0}, {3, 0, 0}, 0.5f), Vec3{2, 0, 0});
    EXPECT_NEAR(Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f).Length(), 1.f, 1e-4f);  // opposite: still unit length
    // A zero vector has no direction to turn from, so the result is the plain midpoint of the two
    // vectors.
    ExpectNear(Slerp({0, 0, 0}, {2, 0, 0}, 0.5f), Vec3{1, 0, 0});
}

TEST(MathUtil, RotationsTakeTheShortestArc) {
    // The short way from 350 to 10 crosses 0 and measures 20 degrees, not 340, so halfway is 0 and
    // 5 degrees along is 355.
    const Quat a = Quat::FromZDegrees(350.f), b = Quat::FromZDegrees(10.f);
    EXPECT_NEAR(Angle(a, b), 20.f, 1e-3f);
    EXPECT_NEAR(Slerp(a, b, 0.5f).ZDegrees(), 0.f, 1e-3f);
    EXPECT_NEAR(RotateTowards(a, b, 5.f).ZDegrees(), 355.f, 1e-3f);
    EXPECT_NEAR(RotateTowards(a, b, 90.f).ZDegrees(), 10.f, 1e-3f);  // not past the target
    EXPECT_NEAR(Euler(0, 0, 90).ZDegrees(), 90.f, 1e-3f);
    ExpectNear(Euler(0, 0, 90).Rotate({1, 0, 0}), Vec3{0, 1, 0});
    ExpectNear(Euler(90, 0, 0).Rotate({0, 1, 0}), Vec3{0, 0, 1});
}
