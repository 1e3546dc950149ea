#include "game/tables/framework/TableData.h"

#include <utility>

namespace game {

TableData::TableData(std::string name_, float time_, std::string type_, int maxSpeedqi_,
                     int maxRevenueMultiplier_, TableUpgrades upgrades_)
    : name(std::move(name_)),
      upgrades(upgrades_),
      time(time_),
      type(std::move(type_)),
      maxSpeedqi(maxSpeedqi_),
      maxRevenueMultiplier(maxRevenueMultiplier_) {}

sa::Json::Value TableData::GetJSON() const {
    sa::Json::Value o = sa::Json::Value::object();
    o["speedqi"] = upgrades.speedqi;
    o["revenueMultiplier"] = upgrades.revenueMultiplier;
    o["maxSpeedqi"] = maxSpeedqi;
    o["maxRevenueMultiplier"] = maxRevenueMultiplier;
    o["time"] = time;
    o["name"] = name;
    o["type"] = type;
    o["starClass"] = starClass;
    return o;
}

std::optional<TableData> TableData::FromJSON(const sa::Json::Value& json) {
    const auto speedqi = sa::Json::ReadFloat(json, "speedqi");
    const auto revenue = sa::Json::ReadFloat(json, "revenueMultiplier");
    const auto maxSpeedqi = sa::Json::ReadInt(json, "maxSpeedqi");
    const auto maxRevenue = sa::Json::ReadInt(json, "maxRevenueMultiplier");
    const auto time = sa::Json::ReadFloat(json, "time");
    const auto name = sa::Json::ReadString(json, "name");
    const auto type = sa::Json::ReadString(json, "type");
    const auto starClass = sa::Json::ReadInt(json, "starClass");
    if (!speedqi || !revenue || !maxSpeedqi || !maxRevenue || !time || !name || !type || !starClass)
        return std::nullopt;
    TableData d(*name, *time, *type, *maxSpeedqi, *maxRevenue, TableUpgrades{*speedqi, *revenue});
    d.starClass = *starClass;
    return d;
}

std::optional<TableData> TableData::FromJSON(std::string_view text) {
    const auto parsed = sa::Json::Parse(text);
    if (!parsed) return std::nullopt;
    return FromJSON(*parsed);
}

}  // namespace game
