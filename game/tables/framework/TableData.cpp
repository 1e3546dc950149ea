/*
 * Turns the record of a single fixed table into a JSON object and back. Text is parsed first and
 * handed to the object reader, which requires all eight stored fields and then swaps non-finite
 * floats for defaults, so a caller gets a complete record or nothing. Level and experience take no
 * part in either direction, so a record read back starts with both at zero.
 */
#include "game/tables/framework/TableData.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace game {

namespace {

// Cycle lengths and multipliers mean something only as finite numbers: anything else (a hand-edited
// "NaN", a number past the float range) reads as the field's default.
float Finite(float value, float def, std::string_view field, std::string_view name) {
    // A finite value passes unchanged, zero and negatives included; NaN and the infinities are
    // logged and replaced.
    if (std::isfinite(value)) return value;
    sa::Log::Warning(fmt::format("<color=yellow>Table {}</color>: stored {} is not a number, read as {}",
                                 name, field, def));
    return def;
}

}  // namespace

TableData::TableData(std::string name_, float time_, std::string type_, int maxSpeedqi_,
                     int maxRevenueMultiplier_, TableUpgrades upgrades_)
    : name(std::move(name_)),
      upgrades(upgrades_),
      time(time_),
      type(std::move(type_)),
      maxSpeedqi(maxSpeedqi_),
      maxRevenueMultiplier(maxRevenueMultiplier_) {}

// The two upgrades are written flat beside the other fields. The keys must stay the same as those
// in FromJSON, since a key renamed on one side alone would make the whole record unreadable.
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
    // This tests whether each field was read, not its value, so a stored 0 counts as present.
    if (!speedqi || !revenue || !maxSpeedqi || !maxRevenue || !time || !name || !type || !starClass)
        return std::nullopt;
    // The fallbacks come from default-built objects, so they follow the member initialisers: -1
    // for time and 1 for either upgrade.
    const TableData defaults;
    const TableUpgrades upgradeDefaults;
    TableData d(
        *name, Finite(*time, defaults.time, "time", *name), *type, *maxSpeedqi, *maxRevenue,
        TableUpgrades{Finite(*speedqi, upgradeDefaults.speedqi, "speedqi", *name),
                      Finite(*revenue, upgradeDefaults.revenueMultiplier, "revenueMultiplier", *name)});
    // The constructor has no parameter for the star class, so without this line the record would
    // keep the default of 3.
    d.starClass = *starClass;
    return d;
}

std::optional<TableData> TableData::FromJSON(std::string_view text) {
    const auto parsed = sa::Json::Parse(text);
    if (!parsed) return std::nullopt;
    return FromJSON(*parsed);
}

}  // namespace game
