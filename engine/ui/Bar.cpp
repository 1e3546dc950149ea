/*
 * Draws a strip as two rectangles, the second as wide as the clamped fraction.
 */
#include "engine/ui/Bar.h"

#include <cmath>

#include "engine/ui/UiPainter.h"

namespace sa {

float Bar::fraction() const {
    // The negated test also catches a max that is not a number.
    if (!(max_ > 0.f) || std::isnan(value_)) return 0.f;
    const float f = value_ / max_;
    return f < 0.f ? 0.f : (f > 1.f ? 1.f : f);
}

void Bar::Draw(UiPainter& painter, const UiFrame& frame) {
    const Rect r = frame.ScreenRect();
    painter.FillRect(r, shownColor());
    const Color fill = fillColor_.WithAlpha(fillColor_.a * color().a);
    painter.FillRect({r.x, r.y, r.w * fraction(), r.h}, fill);
}

}  // namespace sa
