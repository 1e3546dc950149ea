/*
 * Makes a message record from plain text and carries it to and from JSON. The id is taken from the
 * plain text and is the record's storage key, so changing even one character of a message makes it
 * a different record.
 */
#include "game/goals/aliens/APuzzleFragment.h"

#include "game/goals/aliens/ACodeMappingDictionary.h"

namespace game {

std::string APuzzleFragment::IdOf(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // As a signed 32-bit value; its absolute value taken in 64 bits, so the lowest value has one too.
    const auto s = static_cast<std::int64_t>(static_cast<std::int32_t>(h));
    // The lowest value, -2147483648, gives "2147483648", which 32 signed bits could not hold. A
    // hash and its negative share one id.
    return std::to_string(s < 0 ? -s : s);
}

void APuzzleFragment::SetFragment(std::string_view text) {
    id = IdOf(text);
    fragment = ACodeMappingDictionary::ConvertAndCache(text);
}

sa::Json::Value APuzzleFragment::GetJSONValue() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["id"] = id;
    j["fragment"] = fragment;
    j["minLevel"] = minLevel;
    j["xpReward"] = xpReward;
    j["moneyReward"] = moneyReward;
    return j;
}

std::string APuzzleFragment::GetJSON() const {
    return sa::Json::Write(GetJSONValue());
}

APuzzleFragment APuzzleFragment::GetAPuzzleFragment(std::string_view json) {
    APuzzleFragment p;
    const auto doc = sa::Json::Parse(json);
    // Text that does not parse, or is not an object, gives the default record; its empty id is
    // what the caller tests.
    if (!doc || !doc->is_object()) return p;
    p.id = sa::Json::GetString(*doc, "id");
    p.fragment = sa::Json::GetString(*doc, "fragment");
    p.minLevel = sa::Json::GetInt(*doc, "minLevel", 0);
    p.xpReward = sa::Json::GetInt(*doc, "xpReward", 0);
    p.moneyReward = sa::Json::GetInt(*doc, "moneyReward", 0);
    return p;
}

}  // namespace game
