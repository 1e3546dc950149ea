#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/rockets/FlightGravity.h"
#include "game/rockets/FlightGroup.h"
#include "game/rockets/SteeringInput.h"
#include "game/rockets/TankNetworkRecord.h"

using namespace game;

namespace {

// What the physics reports for a placed structure: every touching pair, seen by both bodies.
void Touch(FlightGroup& group, const std::vector<std::pair<int, int>>& pairs, int steps) {
    for (auto [a, b] : pairs) {
        group.OnFirstContact(a, b);
        group.OnFirstContact(b, a);
    }
    group.Frame();
    for (int s = 0; s < steps; ++s) {
        for (auto [a, b] : pairs) {
            group.OnContinuingContact(a, b);
            group.OnContinuingContact(b, a);
        }
        group.Frame();
    }
}

// Goal 1 with a chain 1-2-3-4 and 5 below 1, all edge to edge; part 6 one cell away touches nothing.
struct Structure {
    FlightGroup group;
    std::vector<std::pair<int, int>> touching{{4, 3}, {3, 2}, {2, 1}, {1, 5}};
    Structure() {
        group.AddPart(4, false, true, 10.f);
        group.AddPart(3, false);
        group.AddPart(2, false, true, 0.5f);
        group.AddPart(1, true);
        group.AddPart(5, false);
        group.AddPart(6, false, true, 10.f);
        group.SetFlying(true);
    }
};

TEST(FlightGroupTest, TheWeldedStructureJoinsTheGoalAndALonePartDoesNot) {
    Structure s;
    Touch(s.group, s.touching, 4);
    EXPECT_EQ(s.group.totalConnectedComponents(), 5);  // the goal part counts itself
    EXPECT_EQ(s.group.Find(1)->joints.size(), 2u);     // a pair is held by a joint from each side
    EXPECT_EQ(s.group.Find(4)->joints.size(), 1u);
    EXPECT_FALSE(s.group.Find(6)->inGroup);
    EXPECT_TRUE(s.group.Find(6)->joints.empty());
    // Joined nearest the goal first, whatever order the parts were added in.
    EXPECT_EQ(s.group.mainGroup(), (std::vector<int>{2, 5, 3, 1, 4}));

    Touch(s.group, s.touching, 3);  // counted once per flight
    EXPECT_EQ(s.group.totalConnectedComponents(), 5);
}

TEST(FlightGroupTest, StopRestoresTanksAndDropsJointsAndGroups) {
    Structure s;
    Touch(s.group, s.touching, 4);
    s.group.BurnStep(5, 1.f, 500.f, 0.f);  // empties tank 2 at once
    s.group.BurnStep(5, 1.f, 500.f, 0.f);  // finds it empty
    ASSERT_FALSE(s.group.Find(2)->tank);
    s.group.SetFlying(false);
    for (int id : {1, 2, 3, 4, 5}) {
        const auto* part = s.group.Find(id);
        EXPECT_FALSE(part->inGroup);
        EXPECT_TRUE(part->joints.empty());
        EXPECT_EQ(part->tankCapacity, part->defaultTankCapacity);
        EXPECT_EQ(part->tank, part->tankAsDefault);
    }
    EXPECT_EQ(s.group.totalConnectedComponents(), 0);
    EXPECT_TRUE(s.group.mainGroup().empty());
    s.group.OnFirstContact(1, 2);  // no welding in build mode
    EXPECT_TRUE(s.group.Find(1)->joints.empty());
}

TEST(FlightGroupTest, EnginesBurnTheEarliestJoinedTankFirst) {
    Structure s;
    s.group.AddPart(7, false);  // an engine never connected
    s.group.SetFlying(true);
    Touch(s.group, s.touching, 4);
    // A quarter second at force 500 burns 0.25. Tank 2 (0.5) joined before tank 4 (10).
    const auto step = [&](int engine, float steering = 0.f) { return s.group.BurnStep(engine, 0.25f, 500.f, steering); };
    step(3);
    step(5);  // every engine of the group draws on the same tank
    EXPECT_EQ(s.group.Find(2)->tankCapacity, 0.f);
    EXPECT_EQ(s.group.Find(4)->tankCapacity, 10.f);

    const auto burn = step(3, SteeringInput::kTurn);
    EXPECT_FALSE(s.group.Find(2)->tank);  // found empty, out of use from now on
    EXPECT_EQ(s.group.Find(4)->tankCapacity, 9.75f);
    EXPECT_TRUE(burn.burning);
    EXPECT_EQ(burn.thrust, 500.f);
    EXPECT_EQ(burn.torque, 1000.f);

    const auto outside = step(7);
    EXPECT_FALSE(outside.burning);
    EXPECT_EQ(outside.thrust, 0.f);
    EXPECT_EQ(s.group.Find(6)->tankCapacity, 10.f);  // the lone tank is never drawn on

    for (int i = 0; i < 39; ++i) EXPECT_TRUE(step(3).burning);
    EXPECT_FALSE(step(3).burning);  // every tank of the group dry
}

TEST(SteeringInputTest, LeftTurnsCounterClockwiseAndWinsOverRight) {
    struct Case {
        bool left, right;
        float torque;
    };
    for (const Case& c : {Case{false, false, 0.f}, Case{false, true, -200.f}, Case{true, false, 200.f},
                          Case{true, true, 200.f}}) {
        SteeringInput input;
        input.Register("Left");
        input.Register("Right");
        input.Set("Left", c.left);
        input.Set("Right", c.right);
        EXPECT_EQ(input.Torque(), c.torque) << c.left << c.right;
    }
    EXPECT_EQ(SteeringInput{}.Torque(), 0.f);  // buttons never registered read as not held
}

TEST(FlightGravityTest, PullEndsAtTheCeilingOnlyInFlight) {
    struct Case {
        bool flying;
        float cameraY;
        float gravityY;
    };
    for (const Case& c : {Case{true, 658.09f, -9.8f}, Case{true, 658.0909f, 0.f}, Case{true, 5000.f, 0.f},
                          Case{false, 5000.f, -9.8f}}) {
        const auto g = FlightGravity::For(c.flying, c.cameraY);
        EXPECT_EQ(g.x, 0.f);
        EXPECT_EQ(g.y, c.gravityY) << c.flying << " " << c.cameraY;
    }
}

TEST(TankNetworkTest, SumsMatchTheMembersAfterAMerge) {
    TankNetworkRecord a, b;
    a.Add(1, 1000.f);
    b.Add(2, 250.f);
    b.Add(3, 250.f);
    a.Absorb(b);
    a.Absorb(a);  // folding itself in changes nothing
    EXPECT_EQ(a.test(), 1500.f);
    ASSERT_EQ(a.rocketComponents().size(), 3u);
    EXPECT_EQ(a.rocketComponents().front().partId, 1);
}

}  // namespace
