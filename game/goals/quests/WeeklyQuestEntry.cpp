/*
 * Turns a launch quest into JSON text and back. The two directions have to agree on names and
 * types, because quests are found again by comparing a rewritten text with the stored one.
 */
#include "game/goals/quests/WeeklyQuestEntry.h"

#include "engine/core/Log.h"
#include "engine/util/FloatText.h"
#include "engine/util/Json.h"

namespace game {

std::string WeeklyQuestEntry::ToJson() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["id"] = id;
    j["title"] = title;
    j["description"] = description;
    j["popularity"] = popularity;
    j["xp"] = xp;
    j["money"] = money;
    // The times stay floats in both directions; changing the type on one side could alter the text
    // and break the match.
    j["startTimestamp"] = startTimestamp;
    j["endTimestamp"] = endTimestamp;
    j["duration"] = duration;
    sa::Log::Info("Constructor 2" + sa::FloatText::Format(startTimestamp));
    return sa::Json::Write(j);
}

std::optional<WeeklyQuestEntry> WeeklyQuestEntry::FromJson(std::string_view json) {
    const auto parsed = sa::Json::Parse(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const sa::Json::Value& j = *parsed;
    WeeklyQuestEntry e;
    e.id = sa::Json::GetString(j, "id");
    // An id is what Remove matches by, so a record without one is refused.
    if (e.id.empty()) return std::nullopt;
    e.title = sa::Json::GetString(j, "title");
    e.description = sa::Json::GetString(j, "description");
    e.popularity = sa::Json::GetInt(j, "popularity");
    e.xp = sa::Json::GetInt(j, "xp");
    e.money = sa::Json::GetInt(j, "money");
    e.startTimestamp = sa::Json::GetFloat(j, "startTimestamp");
    e.endTimestamp = sa::Json::GetFloat(j, "endTimestamp");
    // A record without a duration gets 1200 seconds.
    e.duration = sa::Json::GetInt(j, "duration", kDuration);
    return e;
}

}  // namespace game
