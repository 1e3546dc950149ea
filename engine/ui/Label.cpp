/*
 * Turns a label's settings into a text style in screen pixels, and hands non-empty text to the
 * painter.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UiPainter.h"

namespace sa {

TextStyle Label::Style(const Color& color, float pixelScale) const {
    TextStyle s;
    s.fontSize = fontSize_ * pixelScale * world().textScale();
    s.color = color;
    s.bold = bold_;
    static constexpr HAlign kH[] = {HAlign::Left, HAlign::Center, HAlign::Right};
    static constexpr VAlign kV[] = {VAlign::Top, VAlign::Middle, VAlign::Bottom};
    // Relies on UiAlign counting row by row from the top left: 5 gives column 2 (right) and row 1
    // (middle).
    const int a = static_cast<int>(alignment_);
    s.hAlign = kH[a % 3];
    s.vAlign = kV[a / 3];
    s.wrap = wrap_;
    s.richText = richText_;
    s.bestFit = bestFit_;
    // The floor never exceeds the font size: size 20 with minimum 26 uses 20.
    s.minSize = std::min(minFontSize_, fontSize_) * pixelScale;
    return s;
}

void Label::Draw(UiPainter& painter, const UiFrame& frame) {
    if (text_.empty()) return;
    painter.DrawText(*this, frame.ScreenRect(), shownColor());
}

}  // namespace sa
