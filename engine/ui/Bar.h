#pragma once
#include "engine/ui/Graphic.h"

namespace sa {

// A value-of-max strip: the background in the graphic's colour, the filled part from the left in
// the fill colour.
class Bar : public Graphic {
  public:
    Bar() : Graphic(false, Color::Hex(0x2E3D7A)) {}

    float value() const { return value_; }
    void SetValue(float v) { value_ = v; }
    float max() const { return max_; }
    void SetMax(float m) { max_ = m; }
    // value / max in 0..1; 0 for a non-positive max or a value that is not a number.
    float fraction() const;
    const Color& fillColor() const { return fillColor_; }
    void SetFillColor(const Color& c) { fillColor_ = c; }

    void Draw(UiPainter& painter, const UiFrame& frame) override;

  private:
    float value_ = 0.f;
    float max_ = 1.f;
    Color fillColor_ = Color::Hex(0x5BE37D);
};

}  // namespace sa
