#pragma once
#include <cstdint>
#include <limits>

#include "game/core/store/Key.h"

namespace game {

// The stored values of the bonus moments and the agency upgrades. Whether a moment may start
// ("prop_can_do_bonus") is kept in memory only, by PlayerStore::kCanDoBonus; each upgrade's own flag is
// its item code.
class BonusKeys {
  public:
    // Agency upgrades bought.
    static inline const Key<std::int32_t> kTotalAgencyUpgrades{"stats_total_g_upgrades", 0, 0,
                                                               std::numeric_limits<std::int32_t>::max()};
};

}  // namespace game
