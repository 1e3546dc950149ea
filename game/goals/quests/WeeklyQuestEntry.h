#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One launch quest as it is stored: a JSON object with these fields in this order. The same record
// always gives the same text, since the list and the active quest are compared as texts.
struct WeeklyQuestEntry {
    static constexpr int kDuration = 1200;  // seconds of play

    std::string id;  // six decimal digits
    std::string title;
    std::string description;  // shown translated
    std::int32_t popularity = 0;
    std::int32_t xp = 0;
    std::int32_t money = 0;
    float startTimestamp = 0.f;  // seconds of play when made
    float endTimestamp = 0.f;    // when it expires
    std::int32_t duration = kDuration;

    std::string ToJson() const;
    // Nullopt for text that is no quest record (not JSON, not an object, or without an id).
    static std::optional<WeeklyQuestEntry> FromJson(std::string_view json);
};

}  // namespace game
