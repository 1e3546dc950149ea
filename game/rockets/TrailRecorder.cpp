#include "game/rockets/TrailRecorder.h"

#include <cmath>

namespace game {

bool TrailRecorder::Frame(sa::Vec3 position) {
    if (!play_) return false;
    // Depth is drawing order, not travel: only x and y count.
    if (!(std::hypot(position.x - oldPos_.x, position.y - oldPos_.y) >= offset_)) return false;
    oldPos_ = position;
    marks_.push_back(position);
    return true;
}

}  // namespace game
