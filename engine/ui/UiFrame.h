#pragma once
#include <algorithm>

#include "engine/util/Rect.h"
#include "engine/util/Vec2.h"

namespace sa {

// Where an interface element sits: its rect in its own units (relative to its pivot) and the mapping
// from those units to screen pixels (bottom-left origin). Scale comes from the canvas and from the
// local scales on the way down (an animator's pop), so a scaled panel hits where it is drawn.
struct UiFrame {
    bool valid = false;  // false when the object is not under a canvas
    Vec2 origin{};       // screen pixel of the local origin (the pivot)
    Vec2 scale{1.f, 1.f};
    Rect rect{};

    Vec2 ToScreen(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    Rect ScreenRect() const {
        const Vec2 a = ToScreen({rect.x, rect.y});
        const Vec2 b = ToScreen({rect.xMax(), rect.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
};

}  // namespace sa
