#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BodyId.h"
#include "engine/physics/FixtureDef.h"
#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace sa {

class PhysicsSystem;
class Rigidbody2D;

// A shape of an object in the 2D physics. It joins the Rigidbody2D on its own object, or, without
// one, makes a static body of its own. It is in the physics world only while enabled on an active
// object; its category comes from the object's layer (PhysicsSystem::SetLayerFilter). Shapes follow
// the object's scale.
class Collider2D : public Component {
  public:
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);

    // The Rigidbody2D it moves with, if any.
    Rigidbody2D* attachedRigidbody() const;
    // Its centre in world units (offset through the object's transform).
    Vec3 WorldCenter() const;
    // True while it is part of the physics world.
    bool inPhysics() const { return !body_.IsNull(); }
    BodyId body() const { return body_; }
    int fixtureIndex() const { return fixture_; }

    // The shape at a scale, in the body's frame (centred on the offset).
    virtual Shape MakeShape(Vec2 scale) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // A field changed: rebuild the fixture if in the physics world.
    void Rebuild();

  private:
    friend class PhysicsSystem;
    Vec2 offset_{};
    bool isTrigger_ = false;
    float friction_ = 0.4f;

    // Physics state, kept by PhysicsSystem.
    std::weak_ptr<PhysicsSystem> system_;
    uint64_t key_ = 0;
    BodyId body_{};
    int fixture_ = -1;
    Vec2 builtScale_{1.f, 1.f};
    int builtLayer_ = 0;
};

}  // namespace sa
