#pragma once
#include <functional>

namespace game {

// What the table shop asks of the conversations. While empty, a shop entry warns instead.
struct PlacementHooks {
    // The conversation that tells the player some ore is missing.
    static inline std::function<void()> notEnoughOre;

    static void Reset() { notEnoughOre = {}; }
};

}  // namespace game
