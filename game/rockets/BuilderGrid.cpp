#include "game/rockets/BuilderGrid.h"

#include <cmath>

namespace game {

namespace {

// A cell size that is zero, negative or not finite would make every point NaN; such a grid
// leaves the axis as it is.
bool UsableCell(float size) {
    return std::isfinite(size) && size > 0.f;
}

float SnapAxis(float value, float cell) {
    if (!UsableCell(cell) || !std::isfinite(value)) return value;
    // Kept in floats: a cell index outside the int range must not overflow.
    return std::floor(value / cell) * cell;
}

}  // namespace

BuilderGrid::BuilderGrid(float sizeX, float sizeY) : sizeX_(sizeX), sizeY_(sizeY) {}

sa::Vec3 BuilderGrid::Snap(sa::Vec3 point) const {
    return {SnapAxis(point.x, sizeX_), SnapAxis(point.y, sizeY_), point.z};
}

}  // namespace game
