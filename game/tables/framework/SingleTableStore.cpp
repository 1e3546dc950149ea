#include "game/tables/framework/SingleTableStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/util/FloatMath.h"
#include "game/core/store/Player.h"
#include "game/discoveries/TableCounts.h"

namespace game {

namespace {

std::string DataKey(std::string_view name) {
    return std::string(name) + "_data";
}

}  // namespace

void SingleTableStore::SaveTableData(std::string_view name, const TableData& data) {
    Player::SetString(DataKey(name), sa::Json::Write(data.GetJSON()));
}

std::optional<TableData> SingleTableStore::GetTableData(std::string_view name) {
    sa::Log::Info(std::string(name));
    auto data = TableData::FromJSON(std::string_view(Player::GetString(DataKey(name), "")));
    if (!data) sa::Log::Warning("No table record for " + std::string(name));
    return data;
}

void SingleTableStore::DeleteTableData(std::string_view name) {
    if (const auto data = GetTableData(name)) TableCounts::DecreaseTableCountForType(data->type);
    Player::SetInt(name, 0);
    Player::RemoveKey(name);
    Player::RemoveKey(DataKey(name));
}

sa::Json::Value SingleTableStore::LoadTableDocument(std::string_view name) {
    auto parsed = sa::Json::Parse(Player::GetString(DataKey(name), "{}"));
    return parsed && parsed->is_object() ? std::move(*parsed) : sa::Json::Value::object();
}

void SingleTableStore::SetTableQI(std::int32_t value, std::string_view tableId) {
    Player::SetInt("prop_table_qi_" + std::string(tableId), value);
}

std::int32_t SingleTableStore::GetTableQI(std::string_view tableId) {
    return Player::GetInt("prop_table_qi_" + std::string(tableId), 1);
}

std::int32_t SingleTableStore::GetTableCount() {
    return Player::GetInt("prop_table_count", 1);
}

void SingleTableStore::IncreaseTableCount() {
    Player::SetInt("prop_table_count", sa::FloatMath::SaturatingAdd(GetTableCount(), 1));
}

std::int32_t SingleTableStore::GetCorrectTablePrice(std::int32_t price, std::string_view) {
    return price;
}

}  // namespace game
