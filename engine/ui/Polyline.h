#pragma once
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/util/Vec2.h"

namespace sa {

// A path of straight strokes through points given as fractions of the element's rect (0..1, x to the
// right, y up): a chart's line. Touches pass through it.
class Polyline : public Graphic {
  public:
    Polyline() : Graphic(false) {}

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    // In the element's own units, so the stroke scales with the interface.
    float lineWidth() const { return lineWidth_; }
    void SetLineWidth(float w) { lineWidth_ = w; }

    void Draw(UiPainter& painter, const UiFrame& frame) override;

  private:
    std::vector<Vec2> points_;
    float lineWidth_ = 4.f;
};

}  // namespace sa
