#pragma once
#include "engine/util/Color.h"

namespace sa {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// How a label sets its text. Sizes are pixels of the target the label is drawn on.
struct TextStyle {
    float fontSize = 36.f;
    Color color = Color::White();
    bool bold = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.f;  // times the font's line height
    bool richText = true;
    // Best fit: shrink from fontSize down to minSize until the text fits the box.
    bool bestFit = false;
    float minSize = 10.f;
    bool operator==(const TextStyle&) const = default;
};

}  // namespace sa
