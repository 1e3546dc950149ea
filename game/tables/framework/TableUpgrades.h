#pragma once

namespace game {

// The two upgrades of a single fixed table.
struct TableUpgrades {
    float speedqi = 1.f;
    float revenueMultiplier = 1.f;
};

}  // namespace game
