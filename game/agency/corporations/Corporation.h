#pragma once
#include <cstdint>
#include <string>

namespace game {

// One corporation of the game, as the scene lists it: its id (also its ownership flag) and the
// commission it pays into the revenue pot each day before upgrades.
struct Corporation {
    std::string id;
    std::int32_t commission = 1;
};

}  // namespace game
