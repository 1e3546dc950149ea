/*
 * Computes a mask's clip box in world space and decides which sprites it applies to.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace sa {

Rect SpriteMask::WorldRect() const {
    const Transform& t = transform();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vec3 corners[4] = {t.TransformPoint({-hx, -hy, 0.f}), t.TransformPoint({hx, -hy, 0.f}),
                             t.TransformPoint({hx, hy, 0.f}), t.TransformPoint({-hx, hy, 0.f})};
    // A 2 by 1 mask turned by 90 degrees at scale 1 gives a box 1 wide and 2 high.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Layers are compared by index, so a mask and a sprite with different unknown names both fall back
// to "Default" and match.
bool SpriteMask::Affects(const SpriteRenderer& sprite) const {
    return isActiveAndEnabled() && sprite.sortingOrder >= rangeFrom && sprite.sortingOrder <= rangeTo &&
           SortingLayers::IndexOf(sortingLayerName) == sprite.sortingLayerIndex();
}

}  // namespace sa
