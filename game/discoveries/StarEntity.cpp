/*
 * Turns a full discovery record into JSON and back, with its picture carried as Base64 text of a
 * PNG. Reading is tolerant: each field that cannot be used keeps its default, and a bad picture
 * only leaves the texture empty. GetJSONData and the JSON constructor must agree on field names,
 * with WriteColor and ReadColor splitting each colour into four fields.
 */
#include "game/discoveries/StarEntity.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/util/Base64.h"
#include "engine/util/FloatText.h"
#include "engine/util/Png.h"

namespace game {

namespace {

// Stored bytes are read as unsigned 8-bit decimal text; anything else keeps the default.
uint8_t ReadByte(const sa::Json::Value& j, std::string_view key) {
    const auto v = sa::FloatText::ParseInt32(sa::Json::GetString(j, key));
    // "255" is kept, while "256", "-1" and missing text all give 0. A colour without its alpha
    // field is therefore fully transparent.
    return (v && *v >= 0 && *v <= 255) ? static_cast<uint8_t>(*v) : uint8_t{0};
}

void WriteColor(sa::Json::Value& j, const char* prefix, sa::Color32 c) {
    const std::string p(prefix);
    // The channel letter is joined to the prefix, giving names such as "bodyColorR"; ReadColor
    // builds the same names.
    j[p + "R"] = c.r;
    j[p + "G"] = c.g;
    j[p + "B"] = c.b;
    j[p + "A"] = c.a;
}

sa::Color32 ReadColor(const sa::Json::Value& j, const char* prefix) {
    const std::string p(prefix);
    return {ReadByte(j, p + "R"), ReadByte(j, p + "G"), ReadByte(j, p + "B"), ReadByte(j, p + "A")};
}

}  // namespace

StarEntity::StarEntity(std::string n, sa::Picture tex, sa::Color32 planet, sa::Color32 land, int c,
                       std::string t, float multiplier)
    : name(std::move(n)),
      texture(std::move(tex)),
      planetColor(planet),
      landColor(land),
      classNumber(c),
      type(std::move(t)),
      revenueMultiplier(multiplier) {}

StarEntity::StarEntity(const sa::Json::Value& j, bool loadTexture) {
    if (!j.is_object()) return;
    name = sa::Json::GetString(j, "name");
    planetColor = ReadColor(j, "bodyColor");
    landColor = ReadColor(j, "landColor");
    // Unreadable text leaves the class at -1, which lies outside the range 0 to 3 that has price
    // factors of its own.
    if (const auto c = sa::FloatText::ParseInt32(sa::Json::GetString(j, "classNumber"))) classNumber = *c;
    type = sa::Json::GetString(j, "type");
    if (const auto m = sa::FloatText::ParseFloat(sa::Json::GetString(j, "revenueMultiplier"))) {
        // An infinite multiplier would sell one record for the integer maximum.
        if (std::isfinite(*m))
            revenueMultiplier = *m;
        else
            sa::Log::Warning("<color=yellow>Record " + name + "</color>: revenue multiplier " +
                             sa::Json::GetString(j, "revenueMultiplier") + " is not a number, read as 1");
    }
    if (loadTexture) {
        const std::string image = sa::Json::GetString(j, "image");
        if (!image.empty()) {
            if (auto picture = ParseBase64(image)) texture = std::move(*picture);
        }
    }
}

sa::Json::Value StarEntity::GetJSONData() const {
    sa::Json::Value j = sa::Json::Value::object();
    j["name"] = name;
    WriteColor(j, "bodyColor", planetColor);
    WriteColor(j, "landColor", landColor);
    // A record read with loadTexture false has an empty texture, so saving it again would replace
    // its stored picture with empty text. Load the texture before writing a record back.
    j["image"] = Texture2DToBase64(texture);
    j["classNumber"] = classNumber;
    j["type"] = type;
    j["revenueMultiplier"] = revenueMultiplier;
    return j;
}

std::string StarEntity::GetJSONText() const {
    return sa::Json::Write(GetJSONData());
}

std::optional<sa::Picture> StarEntity::ParseBase64(std::string_view base64) {
    const auto bytes = sa::Base64::Decode(base64);
    if (!bytes) {
        sa::Log::Warning("<color=red>Fail</color> stored picture is not Base64");
        return std::nullopt;
    }
    // The header check comes first so that a picture with unacceptable sizes is refused before the
    // costly decoding.
    if (!sa::Png::ReadHeader(bytes->data(), bytes->size())) {
        sa::Log::Warning("<color=red>Fail</color> stored picture has no valid PNG header");
        return std::nullopt;
    }
    auto picture = sa::Png::Decode(*bytes);
    if (!picture) {
        sa::Log::Warning("<color=red>Fail</color> stored picture is not a readable PNG");
        return std::nullopt;
    }
    return picture;
}

std::string StarEntity::Texture2DToBase64(const sa::Picture& texture) {
    // The JSON constructor skips an empty image field, so a record without a picture is read back
    // without a warning.
    if (texture.Empty()) return {};
    return sa::Base64::Encode(sa::Png::Encode(texture));
}

}  // namespace game
