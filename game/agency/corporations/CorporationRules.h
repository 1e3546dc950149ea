#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sa {
class Random;
}

namespace game {

// The arithmetic of corporations and the ranking, in 32-bit floats where the game's figures come from
// them, and never past the integer range.
class CorporationRules {
  public:
    static constexpr std::int32_t kPopularityTop = 5;   // levels 1, 3, 5
    static constexpr std::int32_t kPopularityStep = 2;
    static constexpr std::int32_t kCommissionStep = 4;  // levels 0, 4, ..., 52 with the default top of 50
    static constexpr std::int32_t kShareBase = 5;       // share in percent = level + 5
    static constexpr float kDriftRate = 0.02f;
    static constexpr float kDriftSeconds = 70.f;
    static constexpr std::int32_t kMissionCorporations = 8;

    // c + trunc(a * 5 / 100 * c).
    static std::int32_t Commission(std::int32_t commission, std::int32_t level);
    // trunc(((a + 10) / 100 * c + c) * 2.4).
    static std::int32_t CommissionUpgradePrice(std::int32_t level, std::int32_t commission);
    // trunc(3^p * trunc(paid / 100)) + 400.
    static std::int32_t PopularityUpgradePrice(std::int32_t level, std::int32_t pricePaid);
    // The popularity share in percent at a level.
    static std::int32_t SharePercent(std::int32_t level);
    // The player's share of a rival's popularity: trunc((level + 5) / 100 * popularity).
    static std::int32_t ShareOf(std::int32_t level, std::int32_t popularity);

    // The pot after adding a commission: held at the money cap, never wrapped.
    static std::int32_t PotAfter(std::int32_t pot, std::int64_t amount);

    // A rival's figure after one drift of sign +1 or -1: trunc(p * 0.02 * s + p) within min..max.
    static std::int32_t Drift(std::int32_t popularity, int sign, std::int32_t min, std::int32_t max);
    // +1 or -1, evenly.
    static int DriftSign(sa::Random& random);

    // The rows' places by figure, highest first; equal figures keep their order.
    static std::vector<std::size_t> RankingOrder(const std::vector<std::int32_t>& figures);
};

}  // namespace game
