#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "game/tables/framework/TableUpgrade.h"

namespace game {

class TableBehaviour;

// The purchase of one upgrade level, as the upgrade dialog carries it out.
class TableUpgradePurchase {
  public:
    static bool IsFull(const TableUpgrade& upgrade) { return upgrade.value >= upgrade.max; }
    // An upgrade whose stored prices mean nothing is not sold: it must not go for free.
    static bool CanBuy(const TableUpgrade& upgrade) { return upgrade.priced && !IsFull(upgrade); }
    // Twice the last price paid, less 5 % (computed in single precision, truncated) with
    // "Upgrade5Off". A price past the integer range stays at its top instead of wrapping negative.
    static std::int32_t Cost(const TableUpgrade& upgrade);
    // The upgrade after a purchase at `cost`.
    static TableUpgrade Bought(TableUpgrade upgrade, std::int32_t cost);
    // Pays for the next level of `title` on `table`, then stores the level and the table's document.
    // False, with nothing spent, when the upgrade is already full or has no price.
    static bool Buy(TableBehaviour& table, std::string_view title, std::function<void()> onBought = {},
                    std::function<void()> onFailed = {});

    static constexpr const char* kDiscountItem = "Upgrade5Off";
};

}  // namespace game
