/*
 * Turns a bought rocket's record into JSON and back. Reading raises no error of its own: bad input
 * shows up as empty fields, which callers must test for.
 */
#include "game/rockets/launch/RocketData.h"

#include <utility>

namespace game {

namespace {

std::string TextField(const sa::Json::Value& json, std::string_view name) {
    // The type is tested too, so a number stored under the name gives an empty string.
    const sa::Json::Value* v = sa::Json::Find(json, name);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

}  // namespace

RocketData::RocketData(std::string id, std::string sprite, std::string kind)
    : rocketID(std::move(id)), spriteRes(std::move(sprite)), type(std::move(kind)) {}

RocketData::RocketData(const sa::Json::Value& json)
    : rocketID(TextField(json, "rocketID")), spriteRes(TextField(json, "spriteRes")), type(TextField(json, "type")) {}

sa::Json::Value RocketData::GetJSON() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["rocketID"] = rocketID;
    j["spriteRes"] = spriteRes;
    j["type"] = type;
    return j;
}

RocketData RocketData::FromText(std::string_view text) {
    const auto doc = sa::Json::Parse(text);
    // An array or a bare number parses, but has no named fields.
    if (!doc || !doc->is_object()) return {};
    return RocketData(*doc);
}

}  // namespace game
