#pragma once
#include <optional>
#include <string>

#include "engine/util/Json.h"
#include "game/tables/framework/TableUpgrades.h"

namespace game {

// The record of a single fixed table, stored as JSON under its id + "_data".
class TableData {
  public:
    std::string name;  // the table id
    TableUpgrades upgrades;
    float time = -1.f;
    std::string
        type;  // "asteroid", "planet", "seller", "cryptocoinminer", "planetexplorer", "asteroiddefense"
    int level = 0;
    int xp = 0;
    int maxSpeedqi = 6;
    int maxRevenueMultiplier = 2;
    int starClass = 3;

    TableData() = default;
    TableData(std::string name, float time, std::string type, int maxSpeedqi, int maxRevenueMultiplier,
              TableUpgrades upgrades);

    // Level and experience are not stored.
    sa::Json::Value GetJSON() const;
    // Nothing when a field is missing or unreadable: a record is whole or it is not one.
    static std::optional<TableData> FromJSON(const sa::Json::Value& json);
    static std::optional<TableData> FromJSON(std::string_view text);
};

}  // namespace game
