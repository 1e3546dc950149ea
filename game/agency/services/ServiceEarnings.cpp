/*
 * Holds the arithmetic for both services' daily earnings, pot credit and upgrade price. It reads
 * no stored values itself; callers pass them in.
 */
#include "game/agency/services/ServiceEarnings.h"

#include <limits>

#include "game/core/store/Player.h"

namespace game {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b) {
    if (a <= 0 || b <= 0) return 0;
    // Dividing first detects an overflow before it can happen; b is above zero here, so the
    // division is valid.
    return a > kMax / b ? kMax : a * b;
}

}  // namespace

std::int64_t ServiceEarnings::InternetPerDay(const std::vector<InternetServiceSatelliteEntity>& records,
                                             std::int32_t satellitesInOrbit, bool greaterRevenue) {
    // Starting at 1 lets satellites without records earn: two in orbit and no records give 2 × 50
    // = 100.
    std::int64_t s = 1;
    for (const InternetServiceSatelliteEntity& r : records) s += r.signalRange;
    const std::int64_t perSatellite = SaturatingProduct(kMoneyPerSignal, s) + (greaterRevenue ? kGreaterInternet : 0);
    return SaturatingProduct(satellitesInOrbit, perSatellite);
}

std::int64_t ServiceEarnings::DefensePerDay(std::int32_t defenses, bool greaterRevenue) {
    return SaturatingProduct(defenses, greaterRevenue ? kMoneyPerDefenseGreater : kMoneyPerDefense);
}

std::int32_t ServiceEarnings::Credit(std::int32_t pot, std::int64_t amount) {
    return Player::ClampRevenueMaxInt(pot, amount);
}

std::int32_t ServiceEarnings::SignalStepPrice(std::int32_t signalRange) {
    return signalRange * kSignalStepPrice;
}

}  // namespace game
