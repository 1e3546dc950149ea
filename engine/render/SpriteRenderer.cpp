/*
 * Places a sprite in the world and tests whether a camera view can see it. WorldCorners takes the
 * sprite's size and pivot through the transform, Bounds boxes those corners, and both
 * IsVisibleFrom overloads end in comparing that box with the view's.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"

namespace sa {

void SpriteRenderer::SetSprite(std::string_view name) {
    // A null result replaces the old sprite as well.
    sprite_ = SpriteLibrary::Default().Get(name);
}

int SpriteRenderer::sortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName);
}

std::array<Vec3, 4> SpriteRenderer::WorldCorners() const {
    const Vec2 size = sprite_ ? sprite_->worldSize() : Vec2{};
    const Vec2 pivot = sprite_ ? sprite_->pivot() : Vec2{0.5f, 0.5f};
    // A 200 by 100 pixel picture is 2 by 1 units, so with its centre pivot x runs from -1 to 1 and
    // y from -0.5 to 0.5 before the transform.
    const float x0 = -pivot.x * size.x, x1 = (1.f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y, y1 = (1.f - pivot.y) * size.y;
    const Transform& t = transform();
    return {t.TransformPoint({x0, y0, 0.f}), t.TransformPoint({x1, y0, 0.f}), t.TransformPoint({x1, y1, 0.f}),
            t.TransformPoint({x0, y1, 0.f})};
}

Rect SpriteRenderer::Bounds() const {
    if (!sprite_) return {};
    const auto corners = WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool SpriteRenderer::IsVisibleFrom(const Camera& camera) const {
    return IsVisibleFrom(camera.View());
}

bool SpriteRenderer::IsVisibleFrom(const CameraView& view) const {
    // Checked first so that hidden sprites skip the corner transforms.
    if (!sprite_ || !isActiveAndEnabled() || !view.Sees(gameObject().layer())) return false;
    const Rect b = Bounds();
    const Rect v = view.ViewRect();
    // Touching edges count: a sprite flush with the border is still on screen.
    return b.x <= v.xMax() && v.x <= b.xMax() && b.y <= v.yMax() && v.y <= b.yMax();
}

}  // namespace sa
