#include "engine/world2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace sa {

namespace {
// Box2D refuses empty shapes; a collider shrunk to nothing stays a tiny box.
constexpr float kMinHalfExtent = 1e-4f;
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

Vec2 BoxCollider2D::WorldExtents() const {
    const Vec3 s = transform().lossyScale();
    return {std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f};
}

Shape BoxCollider2D::MakeShape(Vec2 scale) const {
    BoxShape box;
    box.halfExtents = {std::max(std::fabs(size_.x * scale.x) * 0.5f, kMinHalfExtent),
                       std::max(std::fabs(size_.y * scale.y) * 0.5f, kMinHalfExtent)};
    box.center = {offset().x * scale.x, offset().y * scale.y};
    return box;
}

}  // namespace sa
