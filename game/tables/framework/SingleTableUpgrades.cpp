/*
 * Prices and sells the two upgrades held in a table's record. A purchase works out the price from
 * the current level, then the shared Buy helper checks the limit, charges the player, raises the
 * level and stores the record. The record is passed by reference, so the caller's copy and the
 * stored one agree after a sale.
 */
#include "game/tables/framework/SingleTableUpgrades.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/util/FloatMath.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/SingleTableStore.h"

namespace game {

namespace {

// A factor below 1 (a damaged level under the first) would make the upgrade free.
std::int32_t Priced(std::int32_t base, float factor) {
    // Truncation means small growth can leave the price alone: a factor of 1.4 still costs 1 ×
    // base. The product is taken in 64 bits and then saturated, so a huge level ends at the
    // largest price instead of wrapping round.
    const std::int64_t steps = std::max<std::int64_t>(1, sa::FloatMath::TruncToIntClamped(factor));
    return sa::FloatMath::SaturateToInt32(std::int64_t{base} * steps);
}

template <typename Raise>
bool Buy(std::string_view tableId, TableData& record, bool full, std::int32_t price, Raise raise) {
    if (full) return false;
    bool paid = false;
    // `paid` is read straight after this call, so it relies on the success callback running before
    // Transaction returns.
    Player::Transaction(price, [&] { paid = true; }, {});
    if (!paid) return false;
    raise();
    SingleTableStore::SaveTableData(tableId, record);
    return true;
}

}  // namespace

bool SingleTableUpgrades::IsSpeedFull(const TableData& record) {
    return record.upgrades.speedqi >= static_cast<float>(record.maxSpeedqi);
}

bool SingleTableUpgrades::IsRevenueFull(const TableData& record) {
    return record.upgrades.revenueMultiplier >= static_cast<float>(record.maxRevenueMultiplier);
}

std::int32_t SingleTableUpgrades::SpeedPrice(const TableData& record, std::int32_t base) {
    return Priced(base, std::exp2(record.upgrades.speedqi - 1.f));
}

std::int32_t SingleTableUpgrades::RevenuePrice(const TableData& record, std::int32_t base) {
    // At revenue 1.5, x is 5 and 1.4^5 is about 5.38, so base 1000 costs 5000.
    const float x = std::clamp(record.upgrades.revenueMultiplier, 1.f, 1.9f) * 10.f - 10.f;
    return Priced(base, std::pow(1.4f, x));
}

bool SingleTableUpgrades::BuySpeed(std::string_view tableId, TableData& record, std::int32_t base) {
    return Buy(tableId, record, IsSpeedFull(record), SpeedPrice(record, base), [&] {
        record.upgrades.speedqi += kSpeedStep;
        sa::Log::Info(fmt::format("Table {}: staff speed {}", tableId, record.upgrades.speedqi));
    });
}

bool SingleTableUpgrades::BuyRevenue(std::string_view tableId, TableData& record, std::int32_t base) {
    return Buy(tableId, record, IsRevenueFull(record), RevenuePrice(record, base), [&] {
        record.upgrades.revenueMultiplier += kRevenueStep;
        sa::Log::Info(fmt::format("Table {}: revenue x{}", tableId, record.upgrades.revenueMultiplier));
    });
}

}  // namespace game
