/*
 * Checks how transforms, Rigidbody2D components and the physics world stay in step. Moves made by
 * code go to the bodies before a step, and simulated motion comes back to the transforms after it.
 * The tests also cover changes of body type, forces and speed limits, and bodies leaving and
 * rejoining as objects are hidden or components removed. Some checks read the physics world
 * directly and without a step in between, because those changes must take effect at once.
 */
#include <cmath>
#include <stdexcept>

#include "tests/engine/world2d/World2dScene.h"

namespace sa::test {
namespace {

using PhysicsSystemTest = World2dScene;

TEST_F(PhysicsSystemTest, BodiesMoveUnderGravityOnlyWhenTheyShould) {
    struct Case {
        const char* what;
        BodyType type;
        float gravityScale;
        Vec2 gravity;
        bool falls;
    } cases[] = {
        {"dynamic", BodyType::Dynamic, 1.f, {0.f, -9.8f}, true},
        {"dynamic, no gravity scale", BodyType::Dynamic, 0.f, {0.f, -9.8f}, false},
        {"dynamic, world gravity off", BodyType::Dynamic, 1.f, {0.f, 0.f}, false},
        {"kinematic", BodyType::Kinematic, 1.f, {0.f, -9.8f}, false},
        {"static", BodyType::Static, 1.f, {0.f, -9.8f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = Box("Body", {2.f, 10.f, 3.f}, {1.f, 1.f}, &c.type);
        o->GetComponent<Rigidbody2D>()->SetGravityScale(c.gravityScale);
        physics().SetGravity(c.gravity);
        Steps(50);  // one second
        const Vec3 p = o->transform().position();
        if (c.falls) {
            // The formula gives 5.1. Advancing in 0.02 s steps can fall slightly further, 4.998
            // instead of 4.9 when speed is updated before position, hence the wide tolerance.
            EXPECT_NEAR(p.y, 10.f - 0.5f * 9.8f, 0.2f);  // the transform follows the body
        } else {
            EXPECT_FLOAT_EQ(p.y, 10.f);
        }
        EXPECT_FLOAT_EQ(p.x, 2.f);
        EXPECT_FLOAT_EQ(p.z, 3.f);  // depth is the game's, not the physics'
        // Each round reuses the same spot, so the old body must be gone or the next one would
        // collide with it.
        world.Destroy(o);
        Steps(1);
    }
    EXPECT_EQ(physics().physics().BodyCount(), 0u);
}

TEST_F(PhysicsSystemTest, CodeMovesReachTheBodiesBeforeTheNextStep) {
    // A ground far away is moved under a falling box by its transform alone; the box lands on it.
    GameObject* ground = Box("Ground", {100.f, 0.f, 0.f}, {10.f, 1.f});
    GameObject* box = DynamicBox("Box", {0.f, 3.f, 0.f});
    // One step with the ground still far away, so that the later move has to reach a body already
    // in the simulation.
    Steps(1);
    ground->transform().SetPosition({0.f, 0.f, 0.f});
    Steps(100);
    // The ground's top is at 0.5 and the box is 0.5 from centre to edge, so it comes to rest at 1.
    EXPECT_NEAR(box->transform().position().y, 1.f, 0.05f);

    // A dynamic body put somewhere by code starts from there, with its motion kept.
    auto* rb = box->GetComponent<Rigidbody2D>();
    box->transform().SetPosition({-20.f, 50.f, 0.f});
    box->transform().SetEulerZ(90.f);
    Steps(1);
    EXPECT_NEAR(rb->position().x, -20.f, 1e-4f);
    // Gravity acts during the one step, so y gets more room than x.
    EXPECT_NEAR(rb->position().y, 50.f, 0.05f);
    // The transform takes degrees, while the body reports radians.
    EXPECT_NEAR(rb->angle(), 3.14159265f / 2.f, 1e-4f);
}

TEST_F(PhysicsSystemTest, SwitchingTypeAtRunTimeKeepsMassAndStaticDropsMotion) {
    GameObject* o = DynamicBox("Part", {0.f, 0.f, 0.f});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetMass(2.5f);
    rb->SetVelocity({3.f, 0.f});
    Steps(5);
    rb->SetBodyType(BodyType::Static);
    // Read before any step: the switch itself must clear the velocity.
    EXPECT_EQ(rb->velocity(), Vec2(0.f, 0.f));
    // The mass that was set must still be reported while the body is static, so that it can return
    // with the dynamic type.
    EXPECT_FLOAT_EQ(physics().physics().GetMass(rb->body()), 2.5f);
    const Vec3 held = o->transform().position();
    Steps(10);
    EXPECT_EQ(o->transform().position(), held);

    rb->SetBodyType(BodyType::Dynamic);
    EXPECT_FLOAT_EQ(physics().physics().GetSimulatedMass(rb->body()), 2.5f);
    Steps(10);
    EXPECT_LT(o->transform().position().y, held.y);
}

TEST_F(PhysicsSystemTest, ForcesPushAlongTheBodysOwnUpAndAreForOneStep) {
    physics().SetGravity({0.f, 0.f});
    GameObject* o = DynamicBox("Engine", {0.f, 0.f, 0.f});
    o->transform().SetEulerZ(90.f);  // up points to -x
    auto* rb = o->GetComponent<Rigidbody2D>();
    // The turn was made on the transform; this step carries it to the body before the force is
    // aimed along its up direction.
    Steps(1);
    rb->AddForceAlongUp(50.f);
    Steps(1);
    const Vec2 v = rb->velocity();
    // A force of 50 over 0.02 s on a mass of 1 gives a speed of 1, here towards -x.
    EXPECT_NEAR(v.x, -50.f * kStep, 1e-3f);
    EXPECT_NEAR(v.y, 0.f, 1e-3f);
    Steps(3);
    // Unchanged speed after three more steps shows that the force was not applied again and that
    // nothing slows the body.
    EXPECT_NEAR(rb->velocity().x, v.x, 1e-5f);
}

TEST_F(PhysicsSystemTest, SpeedLimitsHoldAlsoAfterTheBodyRejoins) {
    physics().SetGravity({0.f, 0.f});
    GameObject* o = DynamicBox("Part", {0.f, 0.f, 0.f});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetSpeedLimits(4.f, 1.f);
    // A zero limit is refused, and the limits of 4 and 1 set before must survive the failed call,
    // as the rounds below still reach them.
    EXPECT_THROW(rb->SetSpeedLimits(0.f, 1.f), std::invalid_argument);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 20; ++i) {
            // At mass 1 this push would add 20 to the speed in a single step, far beyond the limit
            // of 4.
            rb->AddForceAlongUp(1000.f);
            rb->AddTorque(1000.f);
            Steps(1);
        }
        EXPECT_NEAR(rb->velocity().Length(), 4.f, 1e-4f);
        EXPECT_FLOAT_EQ(rb->angularVelocity(), 1.f);
        // The second round repeats the push on the rejoined body, which shows that the limits came
        // back with it.
        o->SetActive(false);  // out of the physics world and back, with its settings
        Steps(1);
        o->SetActive(true);
        Steps(1);
    }
}

TEST_F(PhysicsSystemTest, HiddenOrRemovedObjectsLeaveThePhysicsWorld) {
    GameObject* a = DynamicBox("A", {0.f, 0.f, 0.f});
    GameObject* lone = Box("Lone", {5.f, 0.f, 0.f}, {1.f, 1.f});
    auto& pw = physics().physics();
    // Bodies are created along with the components, without waiting for a step. The lone collider
    // counts too, as it has a static body of its own.
    EXPECT_EQ(pw.BodyCount(), 2u);

    a->SetActive(false);
    // Two ways out are tried together: hiding the whole object and disabling just its collider.
    lone->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(pw.BodyCount(), 0u);
    a->SetActive(true);
    lone->GetComponent<BoxCollider2D>()->SetEnabled(true);
    EXPECT_EQ(pw.BodyCount(), 2u);

    // Without its Rigidbody2D the collider stands alone as a static body.
    a->RemoveComponentImmediate(a->GetComponent<Rigidbody2D>());
    // The count stays at 2, because the collider left behind gets a body of its own in place of
    // the removed one.
    ASSERT_EQ(pw.BodyCount(), 2u);
    EXPECT_EQ(pw.GetType(a->GetComponent<BoxCollider2D>()->body()), BodyType::Static);

    // A destroyed object is out of the simulation at once, and gone at the end of the frame.
    world.Destroy(a);
    EXPECT_TRUE(physics().CollidersAt({0.f, 0.f}).empty());
    Steps(1);
    EXPECT_EQ(pw.BodyCount(), 1u);
}

TEST_F(PhysicsSystemTest, EachWorldHasItsOwnSystemThatGoesWithIt) {
    PhysicsSystem* first = nullptr;
    {
        World other;
        first = &PhysicsSystem::Of(other);
        EXPECT_EQ(&PhysicsSystem::Of(other), first);
        EXPECT_NE(first, &PhysicsSystem::Of(world));
        // Leaves a body in this world's system, so that a system wrongly carried over to a later
        // world would show a count of 1 instead of 0.
        other.CreateObject("Box")->AddComponent<BoxCollider2D>();
        other.Frame(kStep);
    }
    World again;  // may reuse the address of the one gone
    EXPECT_EQ(PhysicsSystem::Of(again).physics().BodyCount(), 0u);
}

}  // namespace
}  // namespace sa::test
