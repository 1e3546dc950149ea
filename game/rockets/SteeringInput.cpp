/*
 * Keeps held flags by button name and turns them into one signed torque, testing Left before
 * Right.
 */
#include "game/rockets/SteeringInput.h"

namespace game {

bool SteeringInput::Held(std::string_view trigger) const {
    const auto it = triggers_.find(trigger);
    return it != triggers_.end() && it->second;
}

float SteeringInput::Torque() const {
    if (Held("Left")) return kTurn;
    if (Held("Right")) return -kTurn;
    return 0.f;
}

}  // namespace game
