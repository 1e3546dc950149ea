/*
 * Maps fractional points into the element's screen rect and joins each neighbouring pair with a
 * stroke.
 */
#include "engine/ui/Polyline.h"

#include <cmath>

#include "engine/ui/UiPainter.h"

namespace sa {

void Polyline::Draw(UiPainter& painter, const UiFrame& frame) {
    if (points_.empty()) return;
    const Rect r = frame.ScreenRect();
    // The absolute value keeps the width positive under a flipped scale.
    const float width = lineWidth_ * std::abs(frame.scale.y);
    auto at = [&r](Vec2 p) { return Vec2{r.x + p.x * r.w, r.y + p.y * r.h}; };
    if (points_.size() == 1) {
        // A lone point is drawn as a line of zero length.
        painter.DrawLine(at(points_[0]), at(points_[0]), width, shownColor());
        return;
    }
    for (std::size_t i = 1; i < points_.size(); ++i)
        painter.DrawLine(at(points_[i - 1]), at(points_[i]), width, shownColor());
}

}  // namespace sa
