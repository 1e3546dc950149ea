#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UiFrame.h"
#include "engine/util/Color.h"
#include "engine/util/Vec2.h"

namespace sa {

class UiPainter;

// Something an interface draws in its rect and that touches can land on.
class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Whether touches stop at this element (and so never reach what lies under it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Touches land within at least this size (canvas units) about the element's centre, so small
    // art keeps a finger-sized target; 0 keeps the element's own rect.
    Vec2 minHitSize() const { return minHitSize_; }
    void SetMinHitSize(Vec2 s) { minHitSize_ = s; }

    // A widget's state look (a pressed or disabled button): replaces the colour's rgb when set and
    // multiplies it by the tint.
    void SetStateLook(std::optional<Color> replace, const Color& tint) {
        stateReplace_ = replace;
        stateTint_ = tint;
    }
    // The colour as drawn.
    Color shownColor() const {
        Color c = stateReplace_ ? stateReplace_->WithAlpha(color_.a * stateReplace_->a) : color_;
        return c * stateTint_;
    }

    virtual void Draw(UiPainter& painter, const UiFrame& frame) = 0;

  protected:
    explicit Graphic(bool raycastTarget = true, Color color = Color::White())
        : color_(color), raycastTarget_(raycastTarget) {}

  private:
    Color color_;
    bool raycastTarget_;
    Vec2 minHitSize_{};
    std::optional<Color> stateReplace_;
    Color stateTint_ = Color::White();
};

}  // namespace sa
