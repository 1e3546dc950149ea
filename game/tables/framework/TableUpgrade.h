#pragma once
#include <cstdint>
#include <string>

#include "engine/util/Json.h"

namespace game {

// One upgrade of a work table: a bounded level whose next purchase costs twice the last price paid.
class TableUpgrade {
  public:
    std::string title;  // as shown, e.g. "Efficiency"
    std::int32_t price = 0;
    std::int32_t portion = 0;
    float exponentPortion = 0.4f;
    float exponent = 0.f;  // advanced at each purchase; nothing reads it back
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t value = 0;
    std::int32_t newPrice = 0;  // last price paid, the base price before the first purchase
    bool priced = true;         // false when the stored object holds no usable price

    static constexpr const char* kPrefix = "upgrade_";

    // The upgrade's key in a table's data document.
    std::string Title() const { return kPrefix + title; }

    // The upgrade object as first written: numbers stay numbers.
    sa::Json::Value GetJSON() const;
    // The object rewritten after a purchase keeps every field as text ("value":"3"), the form older
    // saves hold; readers take either.
    sa::Json::Value GetTextJSON() const;
    // Reads an upgrade object written in either form; `shortTitle` names it (without the prefix).
    // A field that is there but means nothing (not a number, a negative price, a level outside its
    // bounds, an exponent that is not finite) is logged and read as its default: a missing price takes
    // the other price field, a level outside the bounds reads as the lowest level.
    static TableUpgrade FromJSON(const sa::Json::Value& object, std::string shortTitle);
};

}  // namespace game
