/*
 * Gives zero gravity only in flight at or above the ceiling.
 */
#include "game/rockets/FlightGravity.h"

namespace game {

sa::Vec2 FlightGravity::For(bool flying, float cameraY) {
    if (flying && cameraY >= kCeiling) return {0.f, 0.f};
    return {0.f, kPull};
}

}  // namespace game
