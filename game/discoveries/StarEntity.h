#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Json.h"
#include "engine/util/Picture.h"

namespace game {

// A full discovery record: kept one by one in the catalogue under its name, with its picture.
class StarEntity {
  public:
    std::string name;
    sa::Picture texture;  // empty: no picture
    sa::Color32 planetColor{};
    sa::Color32 landColor{};
    int classNumber = -1;
    std::string type;
    float revenueMultiplier = 1.f;

    StarEntity() = default;
    StarEntity(std::string name, sa::Picture texture, sa::Color32 planetColor, sa::Color32 landColor,
               int classNumber, std::string type, float revenueMultiplier = 1.f);
    // Every field is read as text. The picture is decoded only when asked: lists and counts read
    // records without the costly step. Missing or unreadable fields keep their defaults.
    StarEntity(const sa::Json::Value& jsonData, bool loadTexture);

    sa::Json::Value GetJSONData() const;
    std::string GetJSONText() const;

    // Base64 PNG to picture. The PNG header is checked (sizes within Png::kMaxSide) before anything is
    // decoded; text that is not Base64 of a sound PNG gives nullopt and a log line.
    static std::optional<sa::Picture> ParseBase64(std::string_view base64);
    // PNG, then Base64. An empty picture gives the empty text.
    static std::string Texture2DToBase64(const sa::Picture& texture);
};

}  // namespace game
