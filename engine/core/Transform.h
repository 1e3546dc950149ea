/*
 * Stores an object's placement relative to its parent and works out world values on request. Local
 * setters are plain stores that notify nobody, yet children follow because their world values are
 * read through the parents.
 */
#pragma once
#include "engine/util/Quat.h"
#include "engine/util/Vec3.h"

namespace sa {

class GameObject;

// Position, rotation and scale of an object relative to its parent; world values walk the parents.
class Transform {
public:
    // The parent is found through this reference, so the owner must outlive the transform.
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) { localRotation_ = q; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    // Read-only: world scale has no setter, so change it through the local scale.
    Vec3 lossyScale() const;

    // Z angle in degrees of the world rotation.
    float eulerZ() const { return rotation().ZDegrees(); }
    // Replaces the whole world rotation, not just its Z part.
    void SetEulerZ(float deg) { SetRotation(Quat::FromZDegrees(deg)); }
    float localEulerZ() const { return localRotation_.ZDegrees(); }
    void SetLocalEulerZ(float deg) { localRotation_ = Quat::FromZDegrees(deg); }

    Vec3 right() const { return rotation().Rotate({1.f, 0.f, 0.f}); }
    Vec3 up() const { return rotation().Rotate({0.f, 1.f, 0.f}); }

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

    GameObject& gameObject() const { return owner_; }

private:
    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    // Starts at 1 because a zero scale would collapse every point to the origin.
    Vec3 localScale_{1.f, 1.f, 1.f};
};

}  // namespace sa
