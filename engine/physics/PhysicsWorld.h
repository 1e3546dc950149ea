#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/BodyDef.h"
#include "engine/physics/BodyId.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/FixtureDef.h"
#include "engine/physics/JointId.h"
#include "engine/physics/PhysicsError.h"
#include "engine/physics/PointHit.h"
#include "engine/util/Vec2.h"

namespace sa {

using ContactCallback = std::function<void(const ContactEvent&)>;

struct ContactListenerId {
    uint32_t value = 0;  // 0 = none
    constexpr bool operator==(const ContactListenerId&) const = default;
};

// A 2D physics world on Box2D 2.4, spoken to through handles and user data only.
//
// Handles. Every call taking a BodyId or JointId throws PhysicsHandleError (a std::logic_error) when
// the handle is null or stale, except IsAlive (false) and DestroyBody/DestroyJoint (no-op, false).
// Destroying a body destroys its joints, so their handles read as missing too.
//
// Units. Box2D units, radians (counter-clockwise), seconds. Forces last for one step only (Box2D
// clears them after each Step), so continuous thrust is applied before every step.
//
// Contacts. Step() buffers first contacts while Box2D runs, then, once the world is unlocked:
// every Begin event (Box2D's order), then one Stay event for every touching pair (the world's contact
// list order; a pair that began this step is also reported as Stay). Each pair is delivered to its
// first body, then to its second (ContactEvent::self / other), each time to all listeners in the order
// they were added. Callbacks may change the world freely (create/destroy bodies, weld, SetType,
// SetTransform...): an event whose body was destroyed by an earlier callback is not delivered.
// Static-static (and kinematic-static) pairs never touch. Disabled bodies and fixtures never touch.
//
// Locked world. Should a changing call arrive while Box2D is inside Step (only possible from another
// Box2D callback), it is queued and run, in order, right after Box2D's step, before any event is
// dispatched. A body or joint created that way gets its handle at once; reads of it throw until then.
//
// Mass. Each body keeps a template mass (BodyDef::mass, SetMass). Its solid fixtures get density =
// mass / total solid area (all fixtures if none is solid), so Box2D computes that mass whenever the
// body is dynamic; GetMass returns the template mass in every type (Box2D reports 0 when static).
class PhysicsWorld {
  public:
    static constexpr int kDefaultVelocityIterations = 16;
    static constexpr int kDefaultPositionIterations = 8;

    explicit PhysicsWorld(Vec2 gravity = Vec2{0.f, -9.8f});
    ~PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- World ---------------------------------------------------------------------------------
    void SetGravity(Vec2 gravity);
    Vec2 GetGravity() const;
    void SetIterations(int velocityIterations, int positionIterations);  // each >= 1
    int VelocityIterations() const;
    int PositionIterations() const;
    // Advances by dt (> 0) and dispatches the step's contacts. Throws PhysicsHandleError if called from
    // inside a contact callback.
    void Step(float dt);
    bool IsLocked() const;  // true only while Box2D itself is stepping
    uint64_t StepCount() const;

    // --- Contacts ------------------------------------------------------------------------------
    ContactListenerId AddContactListener(ContactCallback callback);
    void RemoveContactListener(ContactListenerId id);  // safe inside a callback

    // --- Point query ---------------------------------------------------------------------------
    // Every enabled fixture of an enabled body containing `point` whose category shares a bit with
    // `categoryMask`. Ordered by body creation (oldest first, so the newest body is last), then by
    // fixture index.
    std::vector<PointHit> QueryPoint(Vec2 point, uint16_t categoryMask = CollisionFilter::kAllBits) const;

    // --- Bodies --------------------------------------------------------------------------------
    BodyId CreateBody(const BodyDef& def);
    bool DestroyBody(BodyId id);  // also destroys its joints; false if already missing
    bool IsAlive(BodyId id) const;
    size_t BodyCount() const;
    std::vector<BodyId> Bodies() const;  // alive bodies, in creation order

    uint64_t GetUserData(BodyId id) const;
    void SetUserData(BodyId id, uint64_t userData);

    BodyType GetType(BodyId id) const;
    // Box2D's SetType: becoming static zeroes the velocities; contacts are rebuilt (so touching pairs
    // begin again). The template mass is kept.
    void SetType(BodyId id, BodyType type);

    float GetMass(BodyId id) const;           // the template mass, whatever the type
    void SetMass(BodyId id, float mass);      // > 0
    float GetSimulatedMass(BodyId id) const;  // what Box2D uses now (0 unless dynamic)
    float GetInertia(BodyId id) const;        // Box2D's rotational inertia about the centre of mass

    // Fixtures, by index in the body (creation order).
    int AddFixture(BodyId id, const FixtureDef& def);  // returns its index; the mass is re-spread
    int FixtureCount(BodyId id) const;
    const FixtureDef& GetFixture(BodyId id, int index) const;  // as made, with later changes
    void SetFixtureFilter(BodyId id, int index, CollisionFilter filter);
    void SetFixtureSensor(BodyId id, int index, bool sensor);
    void SetFixtureEnabled(BodyId id, int index, bool enabled);

    // Pose.
    Vec2 GetPosition(BodyId id) const;
    float GetAngle(BodyId id) const;
    void SetTransform(BodyId id, Vec2 position, float angle);
    Vec2 GetWorldCenter(BodyId id) const;
    Vec2 GetWorldVector(BodyId id, Vec2 localVector) const;
    Vec2 GetWorldPoint(BodyId id, Vec2 localPoint) const;
    Vec2 GetLocalPoint(BodyId id, Vec2 worldPoint) const;

    // Velocity (ignored by Box2D for static bodies).
    Vec2 GetLinearVelocity(BodyId id) const;
    void SetLinearVelocity(BodyId id, Vec2 velocity);
    float GetAngularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, float omega);
    void ZeroVelocity(BodyId id);

    // Forces, for the next step only (ignored unless dynamic).
    void ApplyForceToCenter(BodyId id, Vec2 force);
    void ApplyForce(BodyId id, Vec2 force, Vec2 worldPoint);
    // Along the body's own up: ApplyForceToCenter(GetWorldVector({0, force})).
    void ApplyForceAlongUp(BodyId id, float force);
    void ApplyTorque(BodyId id, float torque);
    void ApplyLinearImpulseToCenter(BodyId id, Vec2 impulse);

    // Flags and settings.
    bool IsSleepingAllowed(BodyId id) const;
    void SetSleepingAllowed(BodyId id, bool allowed);  // false also wakes the body
    bool IsAwake(BodyId id) const;
    void SetAwake(BodyId id, bool awake);
    bool IsEnabled(BodyId id) const;
    void SetEnabled(BodyId id, bool enabled);
    float GetGravityScale(BodyId id) const;
    void SetGravityScale(BodyId id, float scale);
    float GetLinearDamping(BodyId id) const;
    void SetLinearDamping(BodyId id, float damping);
    float GetAngularDamping(BodyId id) const;
    void SetAngularDamping(BodyId id, float damping);
    bool IsFixedRotation(BodyId id) const;
    void SetFixedRotation(BodyId id, bool fixed);
    bool IsBullet(BodyId id) const;
    void SetBullet(BodyId id, bool bullet);
    // Speed and spin caps (see BodyDef), each > 0, infinity for none; held from the end of the next
    // step. A faster body keeps its direction of travel and its sense of turn.
    void SetSpeedLimits(BodyId id, float maxLinearSpeed, float maxAngularSpeed);
    float GetMaxLinearSpeed(BodyId id) const;
    float GetMaxAngularSpeed(BodyId id) const;

    // --- Joints --------------------------------------------------------------------------------
    // A fixed joint holding b to a as they are now, pinned at the world point `anchor`: Box2D weld
    // with stiffness = damping = 0 (rigid) and collideConnected = true (the pair keeps its contact).
    // Throws PhysicsHandleError if a or b is missing or a == b.
    JointId Weld(BodyId a, BodyId b, Vec2 anchor);
    bool DestroyJoint(JointId id);  // false if already missing
    bool IsAlive(JointId id) const;
    size_t JointCount() const;
    std::vector<JointId> JointsOf(BodyId id) const;  // in creation order
    BodyId GetJointBodyA(JointId id) const;
    BodyId GetJointBodyB(JointId id) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sa
