/*
 * Holds the formulas behind commissions, upgrade prices, popularity shares and the ranking. The
 * functions keep no state; buildings and ranking rows pass in stored levels and figures. Fractions
 * are dropped at the end of a float calculation, so changing the order of operations can change a
 * result by one.
 */
#include "game/agency/corporations/CorporationRules.h"

#include <algorithm>
#include <numeric>

#include "engine/util/FloatMath.h"
#include "engine/util/Random.h"
#include "game/core/economy/PlayerEconomy.h"

namespace game {

std::int32_t CorporationRules::Commission(std::int32_t commission, std::int32_t level) {
    // Each level adds 5%: a commission of 100 at level 4 gives 120. A commission of 1 stays at 1
    // until level 20, where the extra first reaches a whole unit.
    const float rate = static_cast<float>(std::int64_t{level} * 5) / 100.f;
    const float extra = rate * static_cast<float>(commission);
    return sa::FloatMath::SaturatingAdd(commission, sa::FloatMath::TruncToIntClamped(extra));
}

std::int32_t CorporationRules::CommissionUpgradePrice(std::int32_t level, std::int32_t commission) {
    const float c = static_cast<float>(commission);
    const float rate = static_cast<float>(std::int64_t{level} + 10) / 100.f;
    // For a commission of 100, level 0 costs 264 and level 4 costs 273, cut from 273.6.
    const float base = rate * c + c;
    return sa::FloatMath::TruncToIntClamped(base * 2.4f);
}

std::int32_t CorporationRules::PopularityUpgradePrice(std::int32_t level, std::int32_t pricePaid) {
    std::int64_t power = 1;
    for (std::int32_t i = 0; i < level && power < (std::int64_t{1} << 40); ++i) power *= 3;
    // The division drops the remainder first: 1000 paid gives 3 * 10 + 400 = 430 at level 1 and 27
    // * 10 + 400 = 670 at level 3. A price paid below 100 leaves the flat 400.
    const std::int64_t scaled = power * (std::int64_t{pricePaid} / 100);
    return sa::FloatMath::SaturateToInt32(sa::FloatMath::SaturatingAdd64(scaled, 400));
}

std::int32_t CorporationRules::SharePercent(std::int32_t level) {
    return sa::FloatMath::SaturatingAdd(level, kShareBase);
}

std::int32_t CorporationRules::ShareOf(std::int32_t level, std::int32_t popularity) {
    const float rate = static_cast<float>(std::int64_t{level} + kShareBase) / 100.f;
    return sa::FloatMath::TruncToIntClamped(rate * static_cast<float>(popularity));
}

std::int32_t CorporationRules::PotAfter(std::int32_t pot, std::int64_t amount) {
    // A negative pot counts as 0, and the sum is made in 64 bits so it can pass the cap before
    // being clamped.
    const std::int64_t sum = sa::FloatMath::SaturatingAdd64(std::max<std::int64_t>(pot, 0), amount);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, PlayerEconomy::kMoneyCap));
}

std::int32_t CorporationRules::Drift(std::int32_t popularity, int sign, std::int32_t min, std::int32_t max) {
    const float p = static_cast<float>(popularity);
    // 10000 moves to 10200 or 9800. Figures below 50 cannot rise, because 49 gives 49.98 and is
    // cut back to 49, yet they still fall.
    const float moved = p * kDriftRate * static_cast<float>(sign) + p;
    const std::int32_t next = sa::FloatMath::TruncToIntClamped(moved);
    // Bounds set the wrong way round hold the figure at the lower one rather than fail.
    return std::clamp(next, min, std::max(min, max));
}

int CorporationRules::DriftSign(sa::Random& random) {
    // Two entries of each sign keep the draw even; the range below must match the array's length.
    static constexpr int kSigns[] = {1, 1, -1, -1};
    return kSigns[random.Range(0, 4)];
}

std::vector<std::size_t> CorporationRules::RankingOrder(const std::vector<std::int32_t>& figures) {
    std::vector<std::size_t> order(figures.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, not figures: 300, 500, 300 gives 1, 0, 2. A plain sort could swap equal rows
    // from one frame to the next.
    std::stable_sort(order.begin(), order.end(),
                     [&figures](std::size_t a, std::size_t b) { return figures[a] > figures[b]; });
    return order;
}

}  // namespace game
