/*
 * Runs small scenes through PhysicsWorld and checks contacts, joints, body settings and point
 * queries. Most tests build bodies with Box and Ground, register a listener or apply forces, call
 * Step with a fixed 0.02 s, then read state back through handles. Listeners run inside Step, so
 * several tests change the world from there, and user data numbers tell the bodies apart in
 * events. Many cases carry a control, such as an unwelded pair or an uncapped body, to show that
 * the effect comes from the feature under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include <map>

#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"

namespace sa {
namespace {

constexpr float kDt = 0.02f;
constexpr uint16_t kParts = CollisionFilter::Bit(0);
constexpr uint16_t kButtons = CollisionFilter::Bit(9);

// Builds a body with a single solid fixture in the kParts category. The size is given as half
// extents, so {0.5, 0.5} makes a 1 x 1 box. Callers may edit the returned definition before
// creating the body.
BodyDef Box(BodyType type, Vec2 pos, Vec2 half, uint64_t userData, float mass = 1.f) {
    BodyDef d;
    d.type = type;
    d.position = pos;
    d.mass = mass;
    d.userData = userData;
    FixtureDef f;
    f.shape = BoxShape{half};
    f.filter = CollisionFilter::Solid(kParts);
    d.fixtures.push_back(f);
    return d;
}

// The top surface lies at y = 0, since the centre is at -0.5 and the half height is 0.5. A box of
// half height 0.5 therefore rests at about y = 0.5. User data 100 marks the ground in listeners.
BodyId Ground(PhysicsWorld& w, float halfWidth = 5.f) {
    return w.CreateBody(Box(BodyType::Static, {0.f, -0.5f}, {halfWidth, 0.5f}, 100));
}

// Counts events by (phase, self user data, other user data).
struct Recorder {
    std::map<std::tuple<ContactPhase, uint64_t, uint64_t>, int> counts;
    std::vector<ContactEvent> events;
    void operator()(const ContactEvent& e) {
        ++counts[{e.phase, e.self.userData, e.other.userData}];
        events.push_back(e);
    }
    int Count(ContactPhase p, uint64_t self, uint64_t other) const {
        // Looking up with find keeps this const and leaves the map without entries for events that
        // never came.
        auto it = counts.find({p, self, other});
        return it == counts.end() ? 0 : it->second;
    }
};

TEST(PhysicsContacts, BeginIsSeenByBothBodiesOnce) {
    PhysicsWorld w;
    BodyId ground = Ground(w);
    // The lower edge starts at 0.8 - 0.5 = 0.3 above the ground, so the contact has to begin
    // during the stepping and not at creation.
    BodyId box = w.CreateBody(Box(BodyType::Dynamic, {0.f, 0.8f}, {0.5f, 0.5f}, 7));
    Recorder rec;
    w.AddContactListener([&](const ContactEvent& e) { rec(e); });
    for (int i = 0; i < 100; ++i) w.Step(kDt);
    EXPECT_EQ(rec.Count(ContactPhase::Begin, 7, 100), 1);
    EXPECT_EQ(rec.Count(ContactPhase::Begin, 100, 7), 1);
    for (const auto& e : rec.events) {
        if (e.phase != ContactPhase::Begin) continue;
        EXPECT_TRUE(e.self.body == box || e.self.body == ground);
        EXPECT_EQ(e.other.body, e.self.body == box ? ground : box);
        EXPECT_EQ(e.self.category, kParts);
        EXPECT_EQ(e.other.category, kParts);
        EXPECT_EQ(e.self.fixtureIndex, 0);
    }
    // Each pair reaches its two sides back to back, mirrored.
    ASSERT_GE(rec.events.size(), 2u);
    // Walks the events two at a time. A single unpaired event would shift all later pairs and fail
    // the comparisons, so this also checks that nothing slips in between the two sides.
    for (size_t i = 0; i + 1 < rec.events.size(); i += 2) {
        EXPECT_EQ(rec.events[i].phase, rec.events[i + 1].phase);
        EXPECT_EQ(rec.events[i].self.body, rec.events[i + 1].other.body);
        EXPECT_EQ(rec.events[i].other.body, rec.events[i + 1].self.body);
    }
}

TEST(PhysicsContacts, StayIsReportedEveryStepWhileTouching) {
    PhysicsWorld w;
    Ground(w);
    BodyId box = w.CreateBody(Box(BodyType::Dynamic, {0.f, 0.8f}, {0.5f, 0.5f}, 7));
    int stayBox = 0, stayGround = 0;
    bool begun = false;
    w.AddContactListener([&](const ContactEvent& e) {
        if (e.phase == ContactPhase::Begin) begun = true;
        if (e.phase == ContactPhase::Stay) (e.self.userData == 7 ? stayBox : stayGround)++;
    });
    int touchingSteps = 0;
    for (int i = 0; i < 200; ++i) {
        // Cleared before each step, so the checks below count the events of one step and not a
        // running total.
        stayBox = stayGround = 0;
        w.Step(kDt);
        // Begin sets the flag inside Step, so the landing step itself already passes this check
        // and must deliver one Stay to each side as well.
        if (!begun) {
            EXPECT_EQ(stayBox, 0);
            continue;
        }
        ++touchingSteps;
        ASSERT_EQ(stayBox, 1) << "step " << i;
        ASSERT_EQ(stayGround, 1) << "step " << i;
    }
    // More than 150 of the 200 steps must be touching, so the box has to land within the first 49
    // steps. This keeps the loop above from passing with hardly any contact.
    EXPECT_GT(touchingSteps, 150);
    EXPECT_TRUE(w.IsAwake(box));  // never sleeps by default
    // Moved away: no more stays.
    w.SetTransform(box, {0.f, 10.f}, 0.f);
    w.Step(kDt);  // contact leaves
    // Reset only after the step in which the contact ends, so anything that step still reports is
    // not counted.
    stayBox = stayGround = 0;
    w.Step(kDt);
    EXPECT_EQ(stayBox + stayGround, 0);
}

TEST(PhysicsContacts, StaticPairsAndQueryOnlyFixturesNeverTouch) {
    PhysicsWorld w;
    Ground(w);
    w.CreateBody(Box(BodyType::Static, {0.f, 0.4f}, {0.5f, 0.5f}, 8));  // overlaps the ground
    BodyDef button = Box(BodyType::Static, {3.f, 2.f}, {1.f, 1.f}, 9);
    button.fixtures[0].filter = CollisionFilter::QueryOnly(kButtons);
    button.fixtures[0].sensor = true;
    w.CreateBody(button);
    w.CreateBody(Box(BodyType::Dynamic, {3.f, 2.f}, {0.2f, 0.2f}, 10));  // inside the button
    int events = 0;
    w.AddContactListener([&](const ContactEvent& e) {
        // The falling box may touch the ground, so that pair is ignored. Body 8 is tested only as
        // self, which is enough because a contact is reported from both sides. The falling box
        // stays near x = 3, away from body 8.
        if (e.self.userData == 9 || e.other.userData == 9 || e.self.userData == 8) ++events;
    });
    for (int i = 0; i < 20; ++i) w.Step(kDt);
    EXPECT_EQ(events, 0);
}

TEST(PhysicsContacts, CallbacksMayWeldAndSwitchTypes) {
    PhysicsWorld w;
    Ground(w);
    BodyId a = w.CreateBody(Box(BodyType::Dynamic, {0.f, 0.5f}, {0.5f, 0.5f}, 1));
    BodyId b = w.CreateBody(Box(BodyType::Dynamic, {1.f, 0.5f}, {0.5f, 0.5f}, 2));  // edge to edge
    w.AddContactListener([&](const ContactEvent& e) {
        // Contacts with the ground are skipped, so only the two boxes are welded. The weld is made
        // while Step is still running, which the world has to allow.
        if (e.phase != ContactPhase::Begin || e.other.userData == 100 || e.self.userData == 100) return;
        w.Weld(e.self.body, e.other.body, (w.GetPosition(e.self.body) + w.GetPosition(e.other.body)) * 0.5f);
    });
    for (int i = 0; i < 5; ++i) w.Step(kDt);
    // Begin arrives once per side and the listener welds each time, so one touching pair ends up
    // with two joints. Nothing merges duplicates.
    EXPECT_EQ(w.JointCount(), 2u);  // both sides weld, as the game does
    EXPECT_EQ(w.JointsOf(a).size(), 2u);
    EXPECT_EQ(w.JointsOf(b).size(), 2u);
    w.SetType(a, BodyType::Static);
    EXPECT_EQ(w.GetLinearVelocity(a), Vec2(0.f, 0.f));
}

TEST(PhysicsJoints, WeldHoldsTwoDynamicBoxesUnderGravity) {
    for (bool weld : {true, false}) {
        PhysicsWorld w;
        Ground(w, 1.f);  // spans x in [-1, 1]
        BodyId a = w.CreateBody(Box(BodyType::Dynamic, {0.5f, 0.5f}, {0.5f, 0.5f}, 1, 10.f));
        // Box b spans x from 1 to 2 and the ground ends at x = 1, so b has no support of its own.
        // With masses 10 and 1 the pair balances at x = (10 * 0.5 + 1 * 1.5) / 11, about 0.59,
        // which is over the ground, so the welded pair does not tip.
        BodyId b = w.CreateBody(Box(BodyType::Dynamic, {1.5f, 0.5f}, {0.5f, 0.5f}, 2, 1.f));  // overhangs
        int stayAB = 0;
        w.AddContactListener([&](const ContactEvent& e) {
            if (e.phase == ContactPhase::Stay && e.self.userData == 2 && e.other.userData == 1) ++stayAB;
        });
        if (weld) w.Weld(a, b, {1.f, 0.5f});
        // Box b is measured in a's own frame, so motion the two boxes share does not count as
        // drift.
        const Vec2 rel0 = w.GetLocalPoint(a, w.GetPosition(b));
        for (int i = 0; i < 200; ++i) w.Step(kDt);
        const Vec2 drift = w.GetLocalPoint(a, w.GetPosition(b)) - rel0;
        if (weld) {
            EXPECT_LT(drift.Length(), 0.02f);
            EXPECT_GT(w.GetPosition(b).y, 0.4f);
            EXPECT_GT(stayAB, 190);  // collideConnected: the welded pair keeps its contact
        } else {
            EXPECT_GT(drift.Length(), 0.5f);  // without the weld the overhanging box falls off
        }
    }
}

TEST(PhysicsJoints, BodyDestroyedInsideContactCallback) {
    PhysicsWorld w;
    BodyId ground = Ground(w);
    BodyId a = w.CreateBody(Box(BodyType::Dynamic, {0.f, 0.8f}, {0.5f, 0.5f}, 1));
    BodyId b = w.CreateBody(Box(BodyType::Dynamic, {1.f, 0.8f}, {0.5f, 0.5f}, 2));
    JointId j = w.Weld(a, b, {0.5f, 0.8f});
    // A second joint, to another body, makes destroying a clean up joints on two neighbours. It
    // also holds a at its starting height, so the contact to expect is with b, whose edge meets
    // a's at x = 0.5.
    JointId jg = w.Weld(ground, a, {0.f, 0.f});
    ASSERT_EQ(w.JointsOf(a).size(), 2u);
    int eventsAfterDestroy = 0;
    bool destroyed = false;
    w.AddContactListener([&](const ContactEvent& e) {
        // This count comes before the destroy branch so that the event which triggers the
        // destruction is not counted itself. Any later event naming a, even from the same step,
        // is.
        if (destroyed && (e.self.body == a || e.other.body == a)) ++eventsAfterDestroy;
        if (!destroyed && e.self.body == a) {
            EXPECT_TRUE(w.DestroyBody(a));
            destroyed = true;
        }
    });
    for (int i = 0; i < 60; ++i) w.Step(kDt);
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(eventsAfterDestroy, 0);
    EXPECT_FALSE(w.IsAlive(a));
    EXPECT_FALSE(w.IsAlive(j));
    EXPECT_FALSE(w.IsAlive(jg));
    EXPECT_TRUE(w.JointsOf(b).empty());
    EXPECT_TRUE(w.JointsOf(ground).empty());
    EXPECT_EQ(w.JointCount(), 0u);
    // Using a dead handle throws, while destroying one again just returns false, as the two
    // destroy calls below show. Callers may therefore destroy twice but must not read from a dead
    // handle.
    EXPECT_THROW(w.GetPosition(a), PhysicsHandleError);
    EXPECT_THROW(w.Weld(a, b, {}), PhysicsHandleError);
    EXPECT_THROW(w.GetJointBodyA(j), PhysicsHandleError);
    EXPECT_FALSE(w.DestroyBody(a));
    EXPECT_FALSE(w.DestroyJoint(j));
    // The slot is reused by the next body; the old handle still reads missing.
    BodyId c = w.CreateBody(Box(BodyType::Dynamic, {5.f, 5.f}, {0.5f, 0.5f}, 3));
    // Both handles now hold the same index, so IsAlive has to compare more than the index to tell
    // the old body from the new one.
    EXPECT_EQ(c.index, a.index);
    EXPECT_FALSE(w.IsAlive(a));
    EXPECT_TRUE(w.IsAlive(c));
    EXPECT_EQ(w.GetUserData(c), 3u);
    // A default-made handle names no body and is refused like a dead one. Welding a body to itself
    // is refused too.
    EXPECT_THROW(w.GetMass(BodyId{}), PhysicsHandleError);
    EXPECT_THROW(w.Weld(c, c, {}), PhysicsHandleError);
    for (int i = 0; i < 10; ++i) w.Step(kDt);
}

TEST(PhysicsJoints, StepInsideCallbackIsACaughtError) {
    PhysicsWorld w;
    Ground(w);
    w.CreateBody(Box(BodyType::Dynamic, {0.f, 0.5f}, {0.5f, 0.5f}, 1));
    bool threw = false;
    w.AddContactListener([&](const ContactEvent&) {
        // Caught inside the listener, so the error does not unwind through the outer Step that is
        // still running.
        try {
            w.Step(kDt);
        } catch (const PhysicsHandleError&) {
            threw = true;
        }
    });
    for (int i = 0; i < 3; ++i) w.Step(kDt);
    EXPECT_TRUE(threw);
}

TEST(PhysicsBodies, MassIsKeptAcrossStaticDynamicSwitches) {
    PhysicsWorld w(Vec2{0.f, 0.f});
    BodyDef d = Box(BodyType::Static, {}, {0.5f, 0.25f}, 1, 3.f);
    FixtureDef sensor;
    // A circle of radius 2 has an area of about 12.6 against 0.5 for the box, so counting the
    // sensor would throw the mass far off.
    sensor.shape = CircleShape{2.f};
    sensor.sensor = true;
    d.fixtures.push_back(sensor);  // a sensor adds no mass
    BodyId id = w.CreateBody(d);
    EXPECT_FLOAT_EQ(w.GetMass(id), 3.f);
    // GetMass returns the mass that was asked for, whatever the body type. GetSimulatedMass
    // returns what the simulation uses, which is 0 while the body is static.
    EXPECT_FLOAT_EQ(w.GetSimulatedMass(id), 0.f);
    w.SetType(id, BodyType::Dynamic);
    EXPECT_NEAR(w.GetSimulatedMass(id), 3.f, 1e-5f);
    w.SetType(id, BodyType::Static);
    EXPECT_FLOAT_EQ(w.GetMass(id), 3.f);
    EXPECT_FLOAT_EQ(w.GetSimulatedMass(id), 0.f);
    w.SetMass(id, 5.f);  // while static
    EXPECT_FLOAT_EQ(w.GetMass(id), 5.f);
    w.SetType(id, BodyType::Dynamic);
    EXPECT_NEAR(w.GetSimulatedMass(id), 5.f, 1e-5f);
    // Box2D really uses it: F = m a.
    w.ApplyForceToCenter(id, {10.f, 0.f});
    w.Step(kDt);
    // A force of 10 on a mass of 5 gives an acceleration of 2, and one step of 0.02 s turns that
    // into a speed of 0.04. A mass left at 3 would give about 0.067.
    EXPECT_NEAR(w.GetLinearVelocity(id).x, 10.f / 5.f * kDt, 1e-5f);
    // A body with only a sensor still gets its mass.
    BodyDef s;
    s.type = BodyType::Dynamic;
    s.mass = 2.f;
    s.fixtures.push_back(sensor);
    EXPECT_NEAR(w.GetSimulatedMass(w.CreateBody(s)), 2.f, 1e-5f);
    EXPECT_THROW(w.SetMass(id, 0.f), std::invalid_argument);
}

TEST(PhysicsBodies, ForceAlongOwnUpAndSettings) {
    PhysicsWorld w(Vec2{0.f, 0.f});
    BodyDef d = Box(BodyType::Dynamic, {}, {0.5f, 0.5f}, 1, 2.f);
    d.angle = 0.5f * 3.14159265f;  // up points to -x
    BodyId id = w.CreateBody(d);
    w.ApplyForceAlongUp(id, 4.f);
    w.Step(kDt);
    // With gravity off, 4 / 2 * 0.02 = 0.04 is the whole speed gained, directed towards -x. The
    // next step must leave it unchanged, because a force not applied again has no further effect.
    EXPECT_NEAR(w.GetLinearVelocity(id).x, -4.f / 2.f * kDt, 1e-5f);
    EXPECT_NEAR(w.GetLinearVelocity(id).y, 0.f, 1e-5f);
    w.Step(kDt);  // forces last one step
    EXPECT_NEAR(w.GetLinearVelocity(id).x, -4.f / 2.f * kDt, 1e-5f);
    w.ZeroVelocity(id);
    EXPECT_EQ(w.GetLinearVelocity(id), Vec2(0.f, 0.f));
    w.ApplyTorque(id, 1.f);
    w.Step(kDt);
    EXPECT_GT(w.GetAngularVelocity(id), 0.f);
    EXPECT_FALSE(w.IsSleepingAllowed(id));
    w.SetGravityScale(id, 0.5f);
    EXPECT_FLOAT_EQ(w.GetGravityScale(id), 0.5f);
    w.SetAngularDamping(id, 2.f);
    EXPECT_FLOAT_EQ(w.GetAngularDamping(id), 2.f);
    w.SetEnabled(id, false);
    EXPECT_FALSE(w.IsEnabled(id));
    // The box has moved only about 0.0016 from the origin and still covers it, so the empty result
    // comes from disabling the body.
    EXPECT_TRUE(w.QueryPoint({0.f, 0.f}).empty());
    w.SetGravity({0.f, -9.8f});
    EXPECT_EQ(w.GetGravity(), Vec2(0.f, -9.8f));
    // At 0.02 s a step, 100 units a second means at most 2 units of travel per step.
    EXPECT_FLOAT_EQ(MaxLinearSpeed(kDt), 100.f);
}

TEST(PhysicsBodies, SpeedAndSpinCapsHoldAfterEveryStep) {
    PhysicsWorld w(Vec2{0.f, 0.f});
    BodyDef def = Box(BodyType::Dynamic, {0.f, 0.f}, {0.25f, 0.25f}, 1, 0.5f);
    def.maxLinearSpeed = 3.f;
    def.maxAngularSpeed = 2.f;
    BodyId capped = w.CreateBody(def);
    BodyId free = w.CreateBody(Box(BodyType::Dynamic, {10.f, 0.f}, {0.25f, 0.25f}, 2, 0.5f));
    for (int i = 0; i < 50; ++i) {
        // Both bodies get the same push, so the uncapped one shows what the caps hold back. The
        // force has length 500 on a mass of 0.5, which adds up to 20 units a second in one step
        // against a cap of 3.
        for (BodyId b : {capped, free}) {
            w.ApplyForceToCenter(b, {300.f, -400.f});
            w.ApplyTorque(b, -1000.f);
        }
        w.Step(kDt);
        // The tiny margin allows for rounding when a vector is scaled down to a length. Spin is a
        // single number and gets no margin.
        EXPECT_LE(w.GetLinearVelocity(capped).Length(), 3.f * (1.f + 1e-6f));
        EXPECT_LE(std::fabs(w.GetAngularVelocity(capped)), 2.f);
    }
    // Held at the cap, still heading and turning the way it was pushed.
    const Vec2 v = w.GetLinearVelocity(capped);
    EXPECT_NEAR(v.Length(), 3.f, 1e-5f);
    // The force has x / y = 300 / -400 = -0.75. Scaling the whole vector keeps this ratio, while
    // capping x and y separately would not.
    EXPECT_NEAR(v.x / v.y, -0.75f, 1e-4f);
    EXPECT_EQ(w.GetAngularVelocity(capped), -2.f);
    EXPECT_GT(w.GetLinearVelocity(free).Length(), 50.f);  // no cap unless asked

    // Infinity is accepted and means no cap on that side. The new limit shows in the velocity
    // after the next step.
    w.SetSpeedLimits(free, 1.f, std::numeric_limits<float>::infinity());
    w.Step(kDt);
    EXPECT_NEAR(w.GetLinearVelocity(free).Length(), 1.f, 1e-5f);
    EXPECT_EQ(w.GetMaxLinearSpeed(free), 1.f);
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for values at or below zero would let it through.
    for (float bad : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(w.SetSpeedLimits(free, bad, 1.f), std::invalid_argument);
        EXPECT_THROW(w.SetSpeedLimits(free, 1.f, bad), std::invalid_argument);
        def.maxLinearSpeed = bad;
        EXPECT_THROW(w.CreateBody(def), std::invalid_argument);
    }
}

// Three parts welded in a row and twisted by a torque on one end: held one by one, each part's own
// spin was capped while the group's turn lived on in their orbits round their centre; held as a group,
// it turns as one rigid body at the strictest cap of its members, and a cap on the group's speed
// keeps its centre's heading.
TEST(PhysicsJoints, WeldedGroupsAreCappedAsOneBody) {
    PhysicsWorld w(Vec2{0.f, 0.f});
    std::vector<BodyId> parts;
    for (int i = 0; i < 3; ++i) {
        // A little under half a cell, so the welded neighbours' skins do not push them apart.
        BodyDef def = Box(BodyType::Dynamic, {0.5f * i, 0.f}, {0.2425f, 0.2425f}, 1 + i, 30.f);
        def.maxLinearSpeed = 50.f;
        // The strictest cap sits on the middle part, while the torque acts on an end whose own cap
        // is 2. The group must look at all its members, not just the one being pushed.
        def.maxAngularSpeed = i == 1 ? 1.5f : 2.f;
        parts.push_back(w.CreateBody(def));
    }
    w.Weld(parts[0], parts[1], {0.25f, 0.f});
    w.Weld(parts[1], parts[2], {0.75f, 0.f});
    BodyId lone = w.CreateBody(Box(BodyType::Dynamic, {20.f, 0.f}, {0.25f, 0.25f}, 9, 30.f));
    w.SetSpeedLimits(lone, 50.f, 1.5f);
    for (int i = 0; i < 100; ++i) {
        w.ApplyTorque(parts[2], 3000.f);
        for (BodyId b : parts) w.ApplyForceToCenter(b, {10000.f, 0.f});
        w.ApplyTorque(lone, 3000.f);
        w.Step(kDt);
    }
    // One turn for the whole group, at the middle part's cap; the ends orbit at that rate.
    for (BodyId b : parts) EXPECT_NEAR(w.GetAngularVelocity(b), 1.5f, 0.05f);
    const Vec2 arm = w.GetWorldCenter(parts[2]) - w.GetWorldCenter(parts[0]);
    const Vec2 relative = w.GetLinearVelocity(parts[2]) - w.GetLinearVelocity(parts[0]);
    // In a rigid turn, the ends move relative to each other at spin times distance. They are about
    // 1 unit apart, so roughly 1.5 units a second is expected. Capping only each part's own spin
    // would miss this motion.
    EXPECT_NEAR(relative.Length(), 1.5f * arm.Length(), 0.1f);
    Vec2 centre{};
    // The plain average is the velocity of the group's centre only because all three parts have
    // the same mass.
    for (BodyId b : parts) centre = centre + w.GetLinearVelocity(b) * (1.f / 3.f);
    EXPECT_NEAR(centre.Length(), 50.f, 0.05f);
    // Let go, the group's turn dies away with its members' damping, not only each part's own spin.
    for (BodyId b : parts) w.SetAngularDamping(b, 4.f);
    // Fifty steps make one second. Damping of 4 applied as a factor of 1 / (1 + 4 * 0.02) per step
    // brings 1.5 down to about 0.03, just under the bound of 0.05.
    for (int i = 0; i < 50; ++i) w.Step(kDt);
    for (BodyId b : parts) EXPECT_LT(std::fabs(w.GetAngularVelocity(b)), 0.05f);
    EXPECT_EQ(w.GetAngularVelocity(lone), 1.5f);  // a body alone keeps its own cap
}

// A column of 18 parts welded edge to edge, pushed up from its foot by three engines: with the
// default iterations the chain stays straight; with a single iteration it folds.
float ChainDrift(int velocityIterations, int positionIterations) {
    PhysicsWorld w;
    w.SetIterations(velocityIterations, positionIterations);
    std::vector<BodyId> parts;
    for (int i = 0; i < 18; ++i)
        parts.push_back(w.CreateBody(Box(BodyType::Dynamic, {0.f, 0.25f + 0.5f * i}, {0.25f, 0.25f}, 1 + i)));
    // Neighbouring centres are 0.5 apart, so y = 0.5 * i is the edge shared by parts i - 1 and i,
    // and the weld sits there.
    for (int i = 1; i < 18; ++i) w.Weld(parts[i - 1], parts[i], {0.f, 0.5f * i});
    // The top part is measured in the foot's frame, so the climb and any turning of the whole
    // column are left out and only bending is seen.
    const Vec2 start = w.GetLocalPoint(parts[0], w.GetPosition(parts[17]));
    float worst = 0.f;
    for (int s = 0; s < 150; ++s) {
        for (int e = 0; e < 3; ++e) w.ApplyForceAlongUp(parts[e], 120.f);
        w.Step(kDt);
        // The worst value over all steps is kept, so a chain that folds and springs back is still
        // caught.
        worst = std::max(worst, (w.GetLocalPoint(parts[0], w.GetPosition(parts[17])) - start).Length());
    }
    return worst;
}

TEST(PhysicsJoints, LongWeldedChainsStayRigidWithTheDefaultIterations) {
    EXPECT_LT(ChainDrift(PhysicsWorld::kDefaultVelocityIterations, PhysicsWorld::kDefaultPositionIterations), 0.05f);
    // The control run: with one iteration the same column must bend by more than 1 unit, which
    // proves the load is heavy enough for the first check to mean something.
    EXPECT_GT(ChainDrift(1, 1), 1.f);
}

TEST(PhysicsQuery, PointQueryFiltersByCategory) {
    PhysicsWorld w;
    BodyDef table = Box(BodyType::Static, {0.f, 0.f}, {2.f, 1.f}, 1);
    BodyId tableId = w.CreateBody(table);
    BodyDef bubble = Box(BodyType::Static, {0.5f, 0.f}, {0.5f, 0.5f}, 2);
    bubble.fixtures[0].filter = CollisionFilter::QueryOnly(kButtons);
    // Fixture user data is kept apart from the body's user data, which is 2 here, so a hit can
    // name both.
    bubble.fixtures[0].userData = 22;
    BodyId bubbleId = w.CreateBody(bubble);

    // The table spans x from -2 to 2 and the bubble from 0 to 1, so this point lies in both. With
    // no category given, query-only fixtures are found as well.
    auto all = w.QueryPoint({0.5f, 0.f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].body, tableId);  // oldest first
    EXPECT_EQ(all[0].userData, 1u);
    EXPECT_EQ(all[1].body, bubbleId);
    EXPECT_EQ(all[1].fixtureUserData, 22u);
    EXPECT_EQ(all[1].category, kButtons);

    auto buttons = w.QueryPoint({0.5f, 0.f}, kButtons);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].userData, 2u);
    EXPECT_EQ(w.QueryPoint({0.5f, 0.f}, kParts).size(), 1u);
    EXPECT_EQ(w.QueryPoint({1.5f, 0.f}).size(), 1u);  // inside the table only
    EXPECT_TRUE(w.QueryPoint({5.f, 5.f}).empty());

    w.SetFixtureEnabled(bubbleId, 0, false);
    EXPECT_TRUE(w.QueryPoint({0.5f, 0.f}, kButtons).empty());
    w.SetFixtureEnabled(bubbleId, 0, true);
    EXPECT_EQ(w.QueryPoint({0.5f, 0.f}, kButtons).size(), 1u);
    const auto& box = std::get<BoxShape>(w.GetFixture(bubbleId, 0).shape);
    EXPECT_EQ(box.halfExtents, Vec2(0.5f, 0.5f));

    CircleShape c;
    c.radius = 0.25f;
    FixtureDef cf;
    cf.shape = c;
    cf.filter = CollisionFilter::Solid(CollisionFilter::Bit(3));
    w.AddFixture(tableId, cf);
    EXPECT_EQ(w.QueryPoint({0.1f, 0.1f}, CollisionFilter::Bit(3)).size(), 1u);
    // The point is about 0.42 from the centre, outside the circle's radius of 0.25 but still
    // inside the table's box. The empty result shows that categories are matched per fixture, not
    // per body.
    EXPECT_TRUE(w.QueryPoint({0.3f, 0.3f}, CollisionFilter::Bit(3)).empty());
}

}  // namespace
}  // namespace sa
