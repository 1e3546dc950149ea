#pragma once
#include <cstdint>
#include <vector>

#include "game/agency/services/InternetServiceSatelliteEntity.h"

namespace game {

// What the two services earn by the game day, and how a day's credit joins a pot. Amounts are 64-bit
// and a pot saturates just under the integer maximum, so an unwithdrawn pot never wraps and no day's
// earnings turn into a loss.
class ServiceEarnings {
  public:
    static constexpr std::int64_t kMoneyPerSignal = 50;   // money per signal unit, satellite and day
    static constexpr std::int64_t kGreaterInternet = 30;  // more per satellite with the agency upgrade
    static constexpr std::int64_t kMoneyPerDefense = 1500;
    static constexpr std::int64_t kMoneyPerDefenseGreater = 1700;
    static constexpr std::int32_t kSignalStepPrice = 8000;  // times the present range

    // s = 1 + the sum of every record's range; each satellite in orbit earns 50 s (+ 30 with the upgrade).
    static std::int64_t InternetPerDay(const std::vector<InternetServiceSatelliteEntity>& records,
                                       std::int32_t satellitesInOrbit, bool greaterRevenue);
    // A fixed sum per defence counted since the last withdrawal; a negative count earns nothing.
    static std::int64_t DefensePerDay(std::int32_t defenses, bool greaterRevenue);
    // The pot after a day's credit (held just under the integer maximum).
    static std::int32_t Credit(std::int32_t pot, std::int64_t amount);
    // The price of the next signal step from `signalRange`.
    static std::int32_t SignalStepPrice(std::int32_t signalRange);
};

}  // namespace game
