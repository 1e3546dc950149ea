#pragma once
#include "engine/util/Vec2.h"

namespace game {

// Above a fixed height the rocket leaves the planet's pull and coasts.
class FlightGravity {
  public:
    static constexpr float kCeiling = 658.0909f;
    static constexpr float kPull = -9.8f;

    // The gravity for this frame, from where the main camera stands.
    static sa::Vec2 For(bool flying, float cameraY);
};

}  // namespace game
