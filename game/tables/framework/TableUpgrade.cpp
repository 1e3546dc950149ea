/*
 * Reads and writes one upgrade of a work table, with the same nine keys whether the values go out
 * as numbers or as text. The reader repairs each unusable field separately, so one damaged value
 * does not lose the upgrade. Its order matters: both prices are read before either fills in for
 * the other, and the bounds are known before the level is checked against them.
 */
#include "game/tables/framework/TableUpgrade.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/util/FloatText.h"

namespace game {

namespace {

// Logs the stored value as it was found, before the default takes its place.
void Unusable(const std::string& title, std::string_view field, const sa::Json::Value& v) {
    sa::Log::Warning(
        fmt::format("<color=yellow>Upgrade {}</color>: stored {} {} means nothing, read as its default",
                    title, field, sa::Json::Write(v)));
}

// An integer field at or above `lowest`; nullopt when absent (quietly) or unusable (logged).
std::optional<std::int32_t> IntField(const sa::Json::Value& object, std::string_view field,
                                     std::int32_t lowest, const std::string& title) {
    // ReadInt gives nothing both for an absent field and for an unreadable one, so presence is
    // looked up separately to log only the second.
    const sa::Json::Value* v = sa::Json::Find(object, field);
    if (!v) return std::nullopt;
    const auto n = sa::Json::ReadInt(object, field);
    if (n && *n >= lowest) return n;
    Unusable(title, field, *v);
    return std::nullopt;
}

}  // namespace

sa::Json::Value TableUpgrade::GetJSON() const {
    sa::Json::Value o = sa::Json::Value::object();
    o["title"] = Title();
    o["price"] = price;
    o["portion"] = portion;
    o["exponent"] = exponent;
    o["exponentPortion"] = exponentPortion;
    o["min"] = min;
    o["max"] = max;
    o["value"] = value;
    o["newPrice"] = newPrice;
    return o;
}

sa::Json::Value TableUpgrade::GetTextJSON() const {
    sa::Json::Value o = sa::Json::Value::object();
    o["title"] = Title();
    o["price"] = fmt::format("{}", price);
    o["portion"] = fmt::format("{}", portion);
    o["exponent"] = sa::FloatText::Format(exponent);
    o["exponentPortion"] = sa::FloatText::Format(exponentPortion);
    o["min"] = fmt::format("{}", min);
    o["max"] = fmt::format("{}", max);
    o["value"] = fmt::format("{}", value);
    o["newPrice"] = fmt::format("{}", newPrice);
    return o;
}

// The stored title is not read; the name comes from the caller, without the prefix that Title()
// adds.
TableUpgrade TableUpgrade::FromJSON(const sa::Json::Value& object, std::string shortTitle) {
    TableUpgrade u;
    u.title = std::move(shortTitle);
    // The lowest 32-bit integer as a bound lets any readable number through, so only the two
    // prices refuse negatives.
    constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::min();
    const auto price = IntField(object, "price", 0, u.title);
    const auto newPrice = IntField(object, "newPrice", 0, u.title);
    // Each price stands in for the other; with neither the upgrade is not for sale.
    u.price = price.value_or(newPrice.value_or(0));
    // With a price of 100 and no newPrice both become 100, and the first purchase then costs 200
    // before any discount.
    u.newPrice = newPrice.value_or(price.value_or(0));
    u.priced = price || newPrice;
    u.portion = IntField(object, "portion", kAny, u.title).value_or(0);
    u.min = IntField(object, "min", kAny, u.title).value_or(0);
    u.max = IntField(object, "max", kAny, u.title).value_or(0);
    // A level that is absent or unreadable starts at the lower bound, not at zero.
    u.value = IntField(object, "value", kAny, u.title).value_or(u.min);
    // The upper bound applies only when it is not below the lower one. With bounds 0 and 5 a
    // stored 7 reads as 0; with bounds 1 and 0 a stored 4 is kept. A level that fell back to the
    // minimum cannot fail this test, so the field is known to exist when Find is dereferenced.
    if (u.value < u.min || (u.min <= u.max && u.value > u.max)) {
        Unusable(u.title, "value", *sa::Json::Find(object, "value"));
        u.value = u.min;
    }
    if (const sa::Json::Value* e = sa::Json::Find(object, "exponent")) {
        const auto exponent = sa::Json::ReadFloat(object, "exponent");
        if (exponent && std::isfinite(*exponent))
            u.exponent = *exponent;
        else
            Unusable(u.title, "exponent", *e);
    }
    // The step is the same for every upgrade of the game, so the reader keeps the default.
    return u;
}

}  // namespace game
