#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace sa {

class Texture;

// A sprite (by name, looked up when drawn) or a texture, tinted by its colour, drawn simple or nine-
// sliced; without either it is a plain coloured rectangle. fillAmount < 1 shows only the left part
// (horizontal fill, as progress strips).
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced };

    Image() = default;
    explicit Image(const Color& c) { SetColor(c); }

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    // Nine-slice border in texture pixels, for sprites and textures that do not carry their own.
    void SetSliceBorder(float border) { sliceBorder_ = border; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

    void Draw(UiPainter& painter, const UiFrame& frame) override;

  private:
    std::string sprite_;
    std::shared_ptr<Texture> texture_;
    Type type_ = Type::Simple;
    float sliceBorder_ = 0.f;
    float fillAmount_ = 1.f;
};

}  // namespace sa
