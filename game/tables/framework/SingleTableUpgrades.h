#pragma once
#include <cstdint>
#include <string_view>

#include "game/tables/framework/TableData.h"

namespace game {

// The two upgrades of a single fixed table, bought with money: staff speed (a shorter cycle) and
// revenue (dearer discoveries). Prices grow from a base the scene sets.
class SingleTableUpgrades {
  public:
    static constexpr std::int32_t kBasePrice = 1000;
    static constexpr float kSpeedStep = 1.f;
    static constexpr float kRevenueStep = 0.1f;

    static bool IsSpeedFull(const TableData& record);
    static bool IsRevenueFull(const TableData& record);
    // base × trunc(2^(speed − 1)): 1000, 2000, 4000, 8000, 16000 from speed 1 at base 1000.
    static std::int32_t SpeedPrice(const TableData& record, std::int32_t base = kBasePrice);
    // base × trunc(1.4^x), x = clamp(revenue, 1, 1.9) × 10 − 10: 1000 to 20000 over the ten steps.
    static std::int32_t RevenuePrice(const TableData& record, std::int32_t base = kBasePrice);

    // Pays and raises the level, then stores the record under the table's id. False, the record
    // unchanged, when the upgrade is full or the money is short (the purchase warns).
    static bool BuySpeed(std::string_view tableId, TableData& record, std::int32_t base = kBasePrice);
    static bool BuyRevenue(std::string_view tableId, TableData& record, std::int32_t base = kBasePrice);
};

}  // namespace game
