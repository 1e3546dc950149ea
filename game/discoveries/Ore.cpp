/*
 * Converts one ore to and from a JSON object of four fields, leaving the icon out both ways.
 * FromText parses and then hands over to the JSON constructor, while GetJSONText wraps GetJSON.
 */
#include "game/discoveries/Ore.h"

#include "engine/util/FloatText.h"
#include "game/discoveries/StarEntity.h"

namespace game {

Ore::Ore(const sa::Json::Value& data, bool /*generateTexture*/) {
    if (!data.is_object()) return;
    id = sa::Json::GetString(data, "id");
    // Text that does not parse as a 32-bit integer leaves the default, so an unreadable price
    // stays 100 and an unreadable class stays 3.
    if (const auto p = sa::FloatText::ParseInt32(sa::Json::GetString(data, "price"))) price = *p;
    if (const auto c = sa::FloatText::ParseInt32(sa::Json::GetString(data, "planetClass"))) planetClass = *c;
    identifier = sa::Json::GetString(data, "identifier");
}

std::optional<Ore> Ore::FromText(std::string_view text) {
    const auto doc = sa::Json::Parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    return Ore(*doc, false);
}

sa::Json::Value Ore::GetJSON() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["id"] = id;
    j["price"] = price;
    j["planetClass"] = planetClass;
    j["identifier"] = identifier;
    return j;
}

std::string Ore::GetJSONText() const {
    return sa::Json::Write(GetJSON());
}

std::optional<sa::Picture> Ore::ParseBase64(std::string_view base64) {
    return StarEntity::ParseBase64(base64);
}

}  // namespace game
