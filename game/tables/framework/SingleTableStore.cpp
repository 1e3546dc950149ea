/*
 * Keeps the single tables' records as JSON text in the player's store, by table id, next to their
 * QI and the table count. Saving and reading share the kData key. GetTableData may return nothing,
 * while ReadTableData makes up a fresh record, so its caller can go straight on.
 */
#include "game/tables/framework/SingleTableStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/util/FloatMath.h"
#include "game/core/store/Player.h"
#include "game/discoveries/TableCounts.h"
#include "game/tables/TableKeys.h"

namespace game {

namespace {

std::string DataKey(std::string_view name) {
    return std::string(name) + "_data";
}

}  // namespace

void SingleTableStore::SaveTableData(std::string_view name, const TableData& data) {
    Player::Set(TableKeys::kData.For(name), sa::Json::Write(data.GetJSON()));
}

std::optional<TableData> SingleTableStore::GetTableData(std::string_view name) {
    sa::Log::Info(std::string(name));
    auto data = TableData::FromJSON(std::string_view(Player::Get(TableKeys::kData.For(name))));
    if (!data) sa::Log::Warning("No table record for " + std::string(name));
    return data;
}

TableData SingleTableStore::ReadTableData(std::string_view name, std::string_view fallbackType) {
    if (auto data = TableData::FromJSON(std::string_view(Player::Get(TableKeys::kData.For(name))))) return *data;
    // A record that cannot be read as a whole may still have a usable type, so the raw document is
    // asked before the fallback: a damaged seller table stays a seller.
    const sa::Json::Value document = LoadTableDocument(name);
    const auto storedType = sa::Json::ReadString(document, "type");
    const std::string type = storedType && !storedType->empty() ? *storedType : std::string(fallbackType);
    sa::Log::Warning("<color=red>Fail</color> table " + std::string(name) +
                     ": no readable record, a fresh " + type + " record is used");
    const TableData fresh;
    // The fresh record is just returned; storing it is left to the caller.
    return TableData(std::string(name), 0.f, type, fresh.maxSpeedqi, fresh.maxRevenueMultiplier, TableUpgrades{});
}

void SingleTableStore::DeleteTableData(std::string_view name) {
    // The type must be read before the keys are removed, or the count for it could not be lowered.
    // With no readable record the count stays as it is.
    if (const auto data = GetTableData(name)) TableCounts::DecreaseTableCountForType(data->type);
    Player::SetInt(name, 0);
    Player::RemoveKey(name);
    Player::RemoveKey(DataKey(name));
}

sa::Json::Value SingleTableStore::LoadTableDocument(std::string_view name) {
    auto parsed = sa::Json::Parse(Player::Get(TableKeys::kData.For(name)));
    // Text that does not parse, or holds a list or a number, gives an empty object, so callers can
    // look up fields without a check.
    return parsed && parsed->is_object() ? std::move(*parsed) : sa::Json::Value::object();
}

void SingleTableStore::SetTableQI(std::int32_t value, std::string_view tableId) {
    Player::Set(TableKeys::kTableQI.For(tableId), value);
}

std::int32_t SingleTableStore::GetTableQI(std::string_view tableId) {
    return Player::Get(TableKeys::kTableQI.For(tableId));
}

std::int32_t SingleTableStore::GetTableCount() {
    return Player::Get(TableKeys::kTableCount);
}

void SingleTableStore::IncreaseTableCount() {
    // At the largest 32-bit value the count stays there instead of overflowing.
    Player::Set(TableKeys::kTableCount, sa::FloatMath::SaturatingAdd(GetTableCount(), 1));
}

std::int32_t SingleTableStore::GetCorrectTablePrice(std::int32_t price, std::string_view) {
    return price;
}

}  // namespace game
