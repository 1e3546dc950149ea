/*
 * Float rectangle whose two tests treat borders differently: Contains() counts all four edges as
 * inside, while Overlaps() is strict. Both expect w and h not to be negative.
 */
#pragma once

#include "engine/util/Vec2.h"

namespace sa {

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool Overlaps(const Rect& o) const {
        // Spans 0..10 and 10..20 only touch: 10 < 10 fails.
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace sa
