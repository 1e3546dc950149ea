/*
 * Builds light records, draws their random names and converts them to and from JSON. The text
 * readers all end in the JSON value overload of FromJson, so the field rules stand in one place.
 * Only the choice between a nullopt and an empty record differs.
 */
#include "game/discoveries/StarEntity2.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/util/Random.h"
#include "game/core/store/PlayerStore.h"

namespace game {

namespace {
constexpr std::array<const char*, 3> kNamePrefixes = {"Gliese", "Kepler", "Newton"};
constexpr int kNameLow = 1111;
constexpr int kNameHighExclusive = 999999;
}  // namespace

StarEntity2::StarEntity2(std::string n, int c, std::string t)
    : name(std::move(n)), classNumber(c), type(std::move(t)) {}

std::string StarEntity2::GetRandomName() {
    return GetRandomName(sa::Random::Default());
}

std::string StarEntity2::GetRandomName(sa::Random& random) {
    // The upper bound is exclusive, so the index runs from 0 to 2 and stays inside the prefix
    // array.
    const int prefix = random.Range(0, static_cast<int>(kNamePrefixes.size()));
    const int number = random.Range(kNameLow, kNameHighExclusive);
    return std::string(kNamePrefixes[static_cast<size_t>(prefix)]) + "-" + std::to_string(number);
}

std::string StarEntity2::SpriteNameForClass(int classNumber, bool flatEarth) {
    if (classNumber < 0 || classNumber > 3)
        throw sa::Error("Class " + std::to_string(classNumber) + " not found!");
    // Relies on the check above: class 2 gives 'A' + 2 = 'C', hence "PlanetC" or "FlatC".
    const char letter = static_cast<char>('A' + classNumber);
    return std::string(flatEarth ? "Flat" : "Planet") + letter;
}

std::string StarEntity2::GetSpriteName() const {
    return SpriteNameForClass(classNumber, PlayerStore::IsUnlocked("prop_setting_flat_earth"));
}

sa::Json::Value StarEntity2::ToJson() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["name"] = name;
    j["classNumber"] = classNumber;
    j["type"] = type;
    return j;
}

std::string StarEntity2::ToJsonText() const {
    return sa::Json::Write(ToJson());
}

StarEntity2 StarEntity2::FromJson(std::string_view text) {
    return TryFromJson(text).value_or(StarEntity2{});
}

StarEntity2 StarEntity2::FromJson(const sa::Json::Value& document) {
    StarEntity2 e;
    if (!document.is_object()) return e;
    e.name = sa::Json::GetString(document, "name");
    // A missing class reads as 0 here, while a full StarEntity record keeps -1. Fields beyond
    // these three are ignored, so the text of a full record can be read too.
    e.classNumber = sa::Json::GetInt(document, "classNumber", 0);
    e.type = sa::Json::GetString(document, "type");
    return e;
}

std::optional<StarEntity2> StarEntity2::TryFromJson(std::string_view text) {
    const auto doc = sa::Json::Parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    return FromJson(*doc);
}

}  // namespace game
