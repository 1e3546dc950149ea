#pragma once
#include "engine/util/Vec3.h"

namespace game {

// The builder's square grid. Parts and drag carriers stand on cell corners; the cell is the floor
// of the quotient, so a point just left of zero lands in the cell to its left, not on zero.
class BuilderGrid {
  public:
    static constexpr float kDefaultCell = 0.5f;

    BuilderGrid() = default;
    BuilderGrid(float sizeX, float sizeY);

    float sizeX() const { return sizeX_; }
    float sizeY() const { return sizeY_; }

    // z is kept. A point that is not finite is returned as it is rather than turned into NaN.
    sa::Vec3 Snap(sa::Vec3 point) const;

  private:
    float sizeX_ = kDefaultCell;
    float sizeY_ = kDefaultCell;
};

}  // namespace game
