/*
 * Draws a sprite, a texture or a plain rectangle, clipped to the left part while the fill is below
 * 1.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"

namespace sa {

void Image::SetFillAmount(float f) {
    // NaN fails both comparisons of the clamp and would be stored as it is.
    if (std::isnan(f)) f = 0.f;
    fillAmount_ = f < 0.f ? 0.f : (f > 1.f ? 1.f : f);
}

void Image::Draw(UiPainter& painter, const UiFrame& frame) {
    const Rect r = frame.ScreenRect();
    const Color c = shownColor();
    const bool filled = fillAmount_ < 1.f;
    if (filled) {
        // Leaves before the clip is pushed, so pushes and pops stay paired.
        if (fillAmount_ <= 0.f) return;
        painter.PushClip({r.x, r.y, r.w * fillAmount_, r.h});
    }
    UiSprite s;
    if (auto found = painter.FindSprite(sprite_)) {
        s = *found;
        // The sprite's own border wins; sliceBorder_ only fills in for a missing one.
        if (s.border <= 0.f) s.border = sliceBorder_;
    } else {
        s.texture = texture_;
        s.border = sliceBorder_;
    }
    if (!s.texture) {
        painter.FillRect(r, c);
    } else if (type_ == Type::Sliced && s.border > 0.f) {
        painter.DrawSliced(*s.texture, r, s.border, painter.pixelScale(), c);
    } else {
        painter.DrawTexture(*s.texture, s.src, r, c);
    }
    if (filled) painter.PopClip();
}

}  // namespace sa
