#pragma once
#include "engine/util/Vec3.h"

namespace game {

// Where a drawn wire stands between its two ends: a picture one unit long along x, turned to the
// line from B to A and stretched to the distance between them, so a sloped or vertical wire still
// reaches both ends.
struct WirePose {
    sa::Vec3 position;    // the midpoint
    float angleDegrees;   // about the screen axis
    float length;         // the x scale

    static WirePose Between(sa::Vec3 a, sa::Vec3 b);
};

}  // namespace game
