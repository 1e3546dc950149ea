/*
 * Checks that a fixed joint makes two bodies move as one, and that it goes away or is rebuilt when
 * a body is destroyed, the component is disabled or another body is named. Besides the component's
 * own state, the tests read the joint count of the physics world, which would reveal a joint left
 * behind.
 */
#include <cmath>

#include "engine/world2d/FixedJoint2D.h"
#include "tests/engine/world2d/World2dScene.h"

namespace sa::test {
namespace {

using FixedJoint2DTest = World2dScene;

// Measured in the plane only; depth plays no part in the physics.
float Distance(GameObject* a, GameObject* b) {
    return (a->transform().position().xy() - b->transform().position().xy()).Length();
}

TEST_F(FixedJoint2DTest, HoldsThePairUnderTorqueAndGoesWithEitherBody) {
    // Made in one build with the joint before the body it names: it forms before the first step.
    world.BeginBuild();
    GameObject* a = DynamicBox("A", {0.f, 0.f, 0.f});
    auto* joint = a->AddComponent<FixedJoint2D>();
    GameObject* b = DynamicBox("B", {1.f, 0.f, 0.f});
    // The connected body is named inside the build, after the joint component was added, so the
    // joint cannot form at the moment of AddComponent.
    joint->SetConnectedBody(b->GetComponent<Rigidbody2D>());
    world.EndBuild();
    Steps(1);
    ASSERT_TRUE(joint->connected());

    auto* rbA = a->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 50; ++i) {
        // Torque lasts for one step, so it is applied anew before each.
        rbA->AddTorque(20.f);
        Steps(1);
    }
    EXPECT_GT(std::fabs(b->transform().eulerZ() - 0.f), 5.f);  // it turned...
    // The bodies started 1 apart; a joint that gave way would let that distance or the shared
    // angle drift.
    EXPECT_NEAR(Distance(a, b), 1.f, 0.02f);                   // ...as one piece
    EXPECT_NEAR(a->transform().eulerZ(), b->transform().eulerZ(), 0.5f);

    world.Destroy(b);
    Steps(1);
    EXPECT_FALSE(joint->connected());
    EXPECT_EQ(physics().physics().JointCount(), 0u);
    Steps(5);  // A carries on alone
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(FixedJoint2DTest, DisablingOrReconnectingReplacesTheJoint) {
    GameObject* a = DynamicBox("A", {0.f, 0.f, 0.f});
    GameObject* b = DynamicBox("B", {1.f, 0.f, 0.f});
    GameObject* c = DynamicBox("C", {-1.f, 0.f, 0.f});
    auto* joint = a->AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(b->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(joint->connected());
    joint->SetConnectedBody(c->GetComponent<Rigidbody2D>());
    // Naming another body must drop the joint to B first; otherwise the count would be 2.
    EXPECT_EQ(physics().physics().JointCount(), 1u);
    EXPECT_EQ(physics().physics().GetJointBodyB(joint->joint()), c->GetComponent<Rigidbody2D>()->body());
    joint->SetEnabled(false);
    EXPECT_EQ(physics().physics().JointCount(), 0u);
    // The component is disabled at this point, so the self-connection is first acted on when it is
    // enabled again.
    joint->SetConnectedBody(a->GetComponent<Rigidbody2D>());  // to itself: nothing to hold
    joint->SetEnabled(true);
    EXPECT_FALSE(joint->connected());
    Steps(2);
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
}  // namespace sa::test
