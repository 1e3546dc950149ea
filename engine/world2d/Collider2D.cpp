/*
 * Connects a collider's life cycle and settings to PhysicsSystem. Enabling attaches it, disabling
 * detaches it, and a changed setting does both in turn, because the fixture takes its values when
 * it is made.
 */
#include "engine/world2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world2d/PhysicsSystem.h"
#include "engine/world2d/Rigidbody2D.h"

namespace sa {

void Collider2D::OnEnable() {
    PhysicsSystem::Of(world()).AttachCollider(*this);
}

void Collider2D::OnDisable() {
    // The weak pointer is empty before the first attach and expires with the system, so nothing is
    // done in either case.
    if (auto s = system_.lock()) s->DetachCollider(*this);
}

void Collider2D::Rebuild() {
    if (!inPhysics()) return;
    if (auto s = system_.lock()) {
        s->DetachCollider(*this);
        s->AttachCollider(*this);
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Rebuild();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    Rebuild();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().GetComponent<Rigidbody2D>();
}

Vec3 Collider2D::WorldCenter() const {
    return transform().TransformPoint({offset_.x, offset_.y, 0.f});
}

}  // namespace sa
