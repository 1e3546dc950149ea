#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Json.h"

namespace sa {
class Random;
}

namespace game {

// A light discovery record. Finder tables make these by the thousand, so they are never kept one by
// one: the catalogue only counts them. Its JSON text also serves as a reference to a planet.
class StarEntity2 {
  public:
    std::string name;
    int classNumber = 0;
    std::string type;

    StarEntity2() = default;
    StarEntity2(std::string name, int classNumber, std::string type);

    // "Gliese", "Kepler" or "Newton", "-", and a number from 1111 to 999998. Not unique.
    static std::string GetRandomName();
    static std::string GetRandomName(sa::Random& random);

    // Asset name of the picture shared by every record of a class ("PlanetA" … "PlanetD", or the flat
    // variants "FlatA" … "FlatD"). Throws "Class N not found!" outside 0..3.
    static std::string SpriteNameForClass(int classNumber, bool flatEarth);
    // The same for this record, with the flat-earth setting read from the store.
    std::string GetSpriteName() const;

    sa::Json::Value ToJson() const;
    std::string ToJsonText() const;

    // Fields found by name; missing ones keep their defaults. Text that is not a JSON object gives an
    // empty record (no name, class 0, no type).
    static StarEntity2 FromJson(std::string_view text);
    static StarEntity2 FromJson(const std::string& text) { return FromJson(std::string_view(text)); }
    static StarEntity2 FromJson(const char* text) { return FromJson(std::string_view(text)); }
    static StarEntity2 FromJson(const sa::Json::Value& document);
    // nullopt for text that is not a JSON object, for callers that must tell "no planet" apart.
    static std::optional<StarEntity2> TryFromJson(std::string_view text);

    bool operator==(const StarEntity2&) const = default;
};

}  // namespace game
