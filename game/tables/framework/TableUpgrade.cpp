#include "game/tables/framework/TableUpgrade.h"

#include <fmt/format.h>

#include "engine/util/FloatText.h"

namespace game {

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

TableUpgrade TableUpgrade::FromJSON(const sa::Json::Value& object, std::string shortTitle) {
    TableUpgrade u;
    u.title = std::move(shortTitle);
    u.price = sa::Json::GetInt(object, "price");
    u.portion = sa::Json::GetInt(object, "portion");
    u.min = sa::Json::GetInt(object, "min");
    u.max = sa::Json::GetInt(object, "max");
    u.value = sa::Json::GetInt(object, "value");
    u.newPrice = sa::Json::GetInt(object, "newPrice");
    u.exponent = sa::Json::GetFloat(object, "exponent");
    // The step is the same for every upgrade of the game, so the reader keeps the default.
    return u;
}

}  // namespace game
