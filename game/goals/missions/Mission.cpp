/*
 * Converts a mission to and from its stored JSON. Both directions use the same field names, so a
 * renamed field has to change in the constructor and in GetJSON together, or old records lose its
 * value on reading.
 */
#include "game/goals/missions/Mission.h"

namespace game {

Mission::Mission(const sa::Json::Value& json) {
    // Anything but an object leaves the mission at its defaults, with an empty id.
    if (!json.is_object()) return;
    amountEntities = sa::Json::GetInt(json, "amountEntities", amountEntities);
    moneyReward = sa::Json::GetInt(json, "moneyReward", moneyReward);
    xpReward = sa::Json::GetInt(json, "xpReward", xpReward);
    entityType = sa::Json::GetString(json, "entityType");
    id = sa::Json::GetString(json, "id");
    title = sa::Json::GetString(json, "title");
    description = sa::Json::GetString(json, "description");
    questType = sa::Json::GetString(json, "questType", questType);
    waitForItemID = sa::Json::GetString(json, "waitForItemID");
    level = sa::Json::GetInt(json, "level", level);
}

sa::Json::Value Mission::GetJSON() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["amountEntities"] = amountEntities;
    j["moneyReward"] = moneyReward;
    j["xpReward"] = xpReward;
    j["entityType"] = entityType;
    j["id"] = id;
    j["title"] = title;
    j["description"] = description;
    j["questType"] = questType;
    j["waitForItemID"] = waitForItemID;
    j["level"] = level;
    return j;
}

std::string Mission::GetJSONText() const {
    return sa::Json::Write(GetJSON());
}

// Matches anywhere in the id and minds case: "Main1" and "MainMission1" pass, "Mission0" does not.
bool Mission::IsMain() const {
    return id.find("Main") != std::string::npos;
}

}  // namespace game
