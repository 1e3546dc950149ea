/*
 * Builds the circle shape that PhysicsSystem attaches for this collider, and rebuilds it when the
 * radius changes.
 */
#include "engine/world2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace sa {

namespace {
constexpr float kMinRadius = 1e-4f;  // Box2D refuses empty shapes
}  // namespace

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

Shape CircleCollider2D::MakeShape(Vec2 scale) const {
    CircleShape circle;
    // PhysicsSystem passes absolute scales: radius 0.5 at scale (2, 3) gives 1.5.
    circle.radius = std::max(std::fabs(radius_) * std::max(scale.x, scale.y), kMinRadius);
    circle.center = {offset().x * scale.x, offset().y * scale.y};
    return circle;
}

}  // namespace sa
