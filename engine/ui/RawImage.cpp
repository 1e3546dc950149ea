#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"

namespace sa {

void RawImage::Draw(UiPainter& painter, const UiFrame& frame) {
    // Re-upload when the renderer changed or dropped the device copy.
    if (picture_ && !picture_->Empty() && (!texture_ || !texture_->BelongsTo(painter.renderer()))) {
        texture_ = painter.renderer().CreateTexture(*picture_);
    }
    if (!texture_) return;
    painter.DrawTexture(*texture_, {}, frame.ScreenRect(), shownColor());
}

}  // namespace sa
