/*
 * Keeps a value within a range and maps it to and from a horizontal position. Each change, from
 * code or pointer, passes through Set, which clamps, drops NaN and unchanged values, and notifies
 * if asked. Changing the range or rounding sends the current value through it again, so that alone
 * can fire onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace sa {

void Slider::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return;
    min_ = min;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::Clamp(float v) const {
    // The range may be given reversed, while std::clamp needs its limits in order.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    // Rounding can step past a fractional limit: in 0 to 2.6, the value 2.6 rounds to 3 and is
    // brought back to 2.
    if (whole_) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;  // keep the last good value
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.f;
    // Also works for a reversed range: min 10, max 0 and value 8 give -2 / -10 = 0.2.
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    const Rect r = RectTransform::FrameOf(gameObject()).ScreenRect();
    if (r.w <= 0.f) return;
    const float t = std::clamp((e.position.x - r.x) / r.w, 0.f, 1.f);
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::Draw(UiPainter& painter, const UiFrame& frame) {
    const Rect r = frame.ScreenRect();
    const Color c = shownColor();
    const float a = c.a;
    painter.FillRect(r, c);
    const float fillW = r.w * normalizedValue();
    painter.FillRect({r.x, r.y, fillW, r.h}, fillColor.WithAlpha(fillColor.a * a));
    const float knob = r.h * 1.6f;
    // Centred on the end of the fill, so at either extreme half of the knob lies outside the bar.
    painter.FillRect({r.x + fillW - knob * 0.5f, r.y + (r.h - knob) * 0.5f, knob, knob},
                     handleColor.WithAlpha(handleColor.a * a));
}

}  // namespace sa
