#pragma once
#include <string>
#include <string_view>

#include "engine/util/Json.h"

namespace game {

// A bought ready-made rocket: its id, its picture and its kind ("Minerio" a mining robot, "Satellite"
// an internet satellite). Stored as {"rocketID", "spriteRes", "type"}, in that order.
class RocketData {
  public:
    static constexpr const char* kMiner = "Minerio";
    static constexpr const char* kSatellite = "Satellite";

    std::string rocketID;
    std::string spriteRes;
    std::string type;

    RocketData() = default;
    RocketData(std::string rocketID, std::string spriteRes, std::string type);
    // Each field by name; a missing or non-text field reads as empty.
    explicit RocketData(const sa::Json::Value& json);

    sa::Json::Value GetJSON() const;
    // The stored text; text that is not a JSON object reads as an empty record (of no kind).
    std::string ToString() const { return sa::Json::Write(GetJSON()); }
    static RocketData FromText(std::string_view text);
};

}  // namespace game
