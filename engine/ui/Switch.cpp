/*
 * Holds an on/off state, notifies on a real change, and draws a track with a square knob at its
 * left (off) or right (on) end.
 */
#include "engine/ui/Switch.h"

#include "engine/ui/UiPainter.h"

namespace sa {

void Switch::SetIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    onValueChanged.Invoke(on_);
}

void Switch::Draw(UiPainter& painter, const UiFrame& frame) {
    const Rect r = frame.ScreenRect();
    const Color off = shownColor();
    // The shown colour's alpha also scales the on and knob colours, so the parts fade together.
    painter.FillRect(r, on_ ? onColor.WithAlpha(onColor.a * off.a) : off);
    const float pad = r.h * 0.1f;
    const float k = r.h - 2.f * pad;
    const float x = on_ ? r.xMax() - pad - k : r.x + pad;
    painter.FillRect({x, r.y + pad, k, k}, knobColor.WithAlpha(knobColor.a * off.a));
}

}  // namespace sa
