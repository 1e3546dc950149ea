#include "engine/ui/Label.h"

#include "engine/ui/UiPainter.h"

namespace sa {

void Label::Draw(UiPainter& painter, const UiFrame& frame) {
    if (text_.empty()) return;
    painter.DrawText(*this, frame.ScreenRect(), shownColor());
}

}  // namespace sa
