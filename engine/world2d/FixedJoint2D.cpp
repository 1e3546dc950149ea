/*
 * Welds two bodies once both are in the physics world. When one is still missing, the joint queues
 * itself with PhysicsSystem, whose Step calls TryConnect again.
 */
#include "engine/world2d/FixedJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world2d/PhysicsSystem.h"
#include "engine/world2d/Rigidbody2D.h"

namespace sa {

void FixedJoint2D::SetConnectedBody(Rigidbody2D* body) {
    Break();
    connected_ = Handle<Rigidbody2D>(body);
    waiting_ = body && isActiveAndEnabled();
    TryConnect();
}

void FixedJoint2D::OnEnable() {
    // The handle gives null if the connected body has gone in the meantime.
    waiting_ = connected_.get() != nullptr;
    TryConnect();
}

void FixedJoint2D::OnDisable() {
    waiting_ = false;
    Break();
}

bool FixedJoint2D::connected() const {
    if (joint_.IsNull()) return false;
    PhysicsSystem* s = PhysicsSystem::Find(world());
    // The stored id outlives the joint when a body is destroyed, so the physics has to be asked.
    return s && s->physics().IsAlive(joint_);
}

void FixedJoint2D::TryConnect() {
    if (!waiting_) return;
    Rigidbody2D* own = gameObject().GetComponent<Rigidbody2D>();
    Rigidbody2D* other = connected_.get();
    if (!other || other == own) {
        waiting_ = false;  // nothing to hold to
        return;
    }
    PhysicsSystem& s = PhysicsSystem::Of(world());
    if (!own || !own->inPhysics() || !other->inPhysics()) {
        s.QueueJoint(*this);  // the bodies join later in this frame's build, or before the next step
        return;
    }
    // Cleared before welding, so a joint that later breaks is not formed again by itself.
    waiting_ = false;
    joint_ = s.physics().Weld(own->body(), other->body(), own->position());
}

void FixedJoint2D::Break() {
    if (joint_.IsNull()) return;
    // Uses Find, as Of would create a new system just to remove a joint.
    if (PhysicsSystem* s = PhysicsSystem::Find(world())) s->physics().DestroyJoint(joint_);
    joint_ = {};
}

}  // namespace sa
