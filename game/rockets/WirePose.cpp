/*
 * Works out a wire's midpoint, angle and length: ends (3, 4) and (0, 0) give (1.5, 2), about 53.1
 * degrees and 5.
 */
#include "game/rockets/WirePose.h"

#include <cmath>

#include "engine/util/MathUtil.h"

namespace game {

WirePose WirePose::Between(sa::Vec3 a, sa::Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return {(a + b) * 0.5f, std::atan2(dy, dx) * sa::MathUtil::kRadToDeg, std::hypot(dx, dy)};
}

}  // namespace game
