#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/BodyDef.h"
#include "engine/physics/BodyId.h"
#include "engine/util/Vec2.h"

namespace sa {

class PhysicsSystem;

// A body of the 2D physics carrying its object's colliders. It is in the physics world while enabled
// on an active object; settings made before then (or while out) apply when it joins. The mass is a
// template mass kept across type switches (static bodies read it too). Bodies never sleep.
class Rigidbody2D : public Component {
  public:
    BodyType bodyType() const { return def_.type; }
    // At run time too: becoming static drops all motion.
    void SetBodyType(BodyType type);

    float mass() const { return def_.mass; }
    void SetMass(float mass);  // > 0
    float gravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    float linearDamping() const { return def_.linearDamping; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return def_.angularDamping; }
    void SetAngularDamping(float damping);
    // Caps on speed (units/s) and spin (rad/s), each > 0, infinity for none.
    float maxLinearSpeed() const { return def_.maxLinearSpeed; }
    float maxAngularSpeed() const { return def_.maxAngularSpeed; }
    void SetSpeedLimits(float maxLinearSpeed, float maxAngularSpeed);
    bool fixedRotation() const { return def_.fixedRotation; }
    void SetFixedRotation(bool fixed);
    // Not simulated: out of steps, contacts and point queries, but kept with its joints.
    bool simulated() const { return def_.enabled; }
    void SetSimulated(bool on);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;  // radians per second
    void SetAngularVelocity(float omega);

    // For the next step only; call every step (FixedUpdate) for a steady push. Ignored unless the
    // body is dynamic and in the physics world.
    void AddForce(Vec2 force);
    void AddForceAlongUp(float force);  // along the body's own up
    void AddTorque(float torque);

    // The body's pose in the physics world (the transform's until it has joined).
    Vec2 position() const;
    float angle() const;  // radians

    bool inPhysics() const { return !body_.IsNull(); }
    BodyId body() const { return body_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsSystem;
    PhysicsSystem* system() const;  // null unless in the physics world

    BodyDef def_{BodyType::Dynamic};
    std::weak_ptr<PhysicsSystem> system_;
    uint64_t key_ = 0;
    BodyId body_{};
};

}  // namespace sa
