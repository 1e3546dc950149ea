#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Json.h"
#include "engine/util/Picture.h"

namespace game {

// A kind of ore the explorer tables mine; the scene sets the catalogue of them.
class Ore {
  public:
    std::string id;      // also names the stock key "count_" + id
    sa::Picture sprite;  // the icon, set in the scene; never stored
    int price = 100;
    int planetClass = 3;
    std::string identifier;  // display name

    Ore() = default;
    // Reads the four stored fields; the icon is never part of the stored form, so `generateTexture`
    // changes nothing.
    Ore(const sa::Json::Value& data, bool generateTexture);
    static std::optional<Ore> FromText(std::string_view text);

    sa::Json::Value GetJSON() const;
    std::string GetJSONText() const;

    static std::optional<sa::Picture> ParseBase64(std::string_view base64);
};

}  // namespace game
