/*
 * Converts between local and world space by recursing through the parents. Nothing is cached, so a
 * world query costs the object's depth and sees an ancestor's change at once.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace sa {

namespace {
Vec3 Divide(const Vec3& a, const Vec3& b) {
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN.
    auto safe = [](float n, float d) { return d == 0.f ? 0.f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Vec3 Transform::TransformPoint(const Vec3& local) const {
    // Scale, then rotate, then move: with scale 2, position 5 and no rotation, local 3 becomes 11.
    // The inverse undoes this backwards, (11 - 5) / 2 = 3.
    Vec3 p = localRotation_.Rotate(local.Scale(localScale_)) + localPosition_;
    if (const GameObject* parent = owner_.parent()) return parent->transform().TransformPoint(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    Vec3 p = world;
    if (const GameObject* parent = owner_.parent()) p = parent->transform().InverseTransformPoint(world);
    return Divide(localRotation_.Inverse().Rotate(p - localPosition_), localScale_);
}

Vec3 Transform::position() const {
    // An object's own rotation and scale do not move its origin, so only the parents apply.
    if (const GameObject* parent = owner_.parent()) return parent->transform().TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
    if (const GameObject* parent = owner_.parent()) {
        localPosition_ = parent->transform().InverseTransformPoint(world);
    } else {
        localPosition_ = world;
    }
}

Quat Transform::rotation() const {
    if (const GameObject* parent = owner_.parent()) return parent->transform().rotation() * localRotation_;
    return localRotation_;
}

void Transform::SetRotation(const Quat& world) {
    if (const GameObject* parent = owner_.parent()) {
        // Under a parent turned 30 degrees about Z, a world angle of 90 is stored as 60.
        localRotation_ = parent->transform().rotation().Inverse() * world;
    } else {
        localRotation_ = world;
    }
}

Vec3 Transform::lossyScale() const {
    if (const GameObject* parent = owner_.parent()) return parent->transform().lossyScale().Scale(localScale_);
    return localScale_;
}

}  // namespace sa
