#pragma once
#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/util/Picture.h"

namespace sa {

class Texture;

// A picture made at run time (a photo of a rocket) or a texture, tinted by its colour. The picture
// is uploaded to the renderer when first drawn after it changes.
class RawImage : public Graphic {
  public:
    void SetPicture(Picture p) {
        picture_ = std::move(p);
        texture_.reset();
    }
    const std::optional<Picture>& picture() const { return picture_; }
    void SetTexture(std::shared_ptr<Texture> t) {
        texture_ = std::move(t);
        picture_.reset();
    }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void Draw(UiPainter& painter, const UiFrame& frame) override;

  private:
    std::optional<Picture> picture_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace sa
