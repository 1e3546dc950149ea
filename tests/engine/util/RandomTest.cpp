/*
 * Checks the random generator for repeatable sequences, the bounds of its draws and the scripted
 * values that tests can queue up. Bounds are tested by drawing many times from fixed seeds, so a
 * run gives the same outcome each time.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/util/Random.h"

using namespace sa;

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Seeding again restarts the sequence, whatever was drawn before.
    a.Seed(42);
    EXPECT_EQ(a.Range(0, 1000), sa[0]);
}

TEST(Random, IntRangeExcludesUpperBound) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2 to 2; an empty or reversed integer range, tested next, returns its
    // first argument.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    // The span here is 2^32 - 1, too wide for an int, so computing it in int would overflow.
    const int wide = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatRangeIsClosedAndOrderFree) {
    Random r(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = r.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        // Float bounds may come in either order, unlike the integer ones.
        const float w = r.Range(5.f, -5.f);
        ASSERT_GE(w, -5.f);
        ASSERT_LE(w, 5.f);
    }
    EXPECT_EQ(r.Range(2.f, 2.f), 2.f);
}

TEST(Random, PointsLieInsideUnitShapes) {
    Random r(3);
    for (int i = 0; i < 1000; ++i) {
        const Vec2 p = r.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
        const Vec3 q = r.InsideUnitSphere();
        ASSERT_LE(q.x * q.x + q.y * q.y + q.z * q.z, 1.f);
    }
}

TEST(Random, ScriptedDrawsComeFirstAndStayInBounds) {
    Random r(9);
    // Range and Choice draw from the same integer queue: 2 passes as it is, 100 becomes 9 and -4
    // becomes index 0.
    r.ScriptInts({2, 100, -4});
    r.ScriptFloats({0.25f, 9.f});
    EXPECT_EQ(r.Range(0, 10), 2);
    EXPECT_EQ(r.Range(0, 10), 9);  // clamped below the exclusive bound
    EXPECT_EQ(r.Choice(4), 0u);    // clamped into the list
    EXPECT_EQ(r.Range(0.f, 1.f), 0.25f);
    EXPECT_EQ(r.Range(0.f, 1.f), 1.f);
    EXPECT_EQ(r.Choice(0), 0u);
    Random::Default().Seed(5);
    Random fresh(5);
    EXPECT_EQ(Random::Default().Range(0, 1 << 30), fresh.Range(0, 1 << 30));
}
