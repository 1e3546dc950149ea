// Discovery records come back from the store as JSON text: the light record, the full one with its
// picture, and the ore. Each reads any text without failing, and a record read once must write and read
// back to itself, the full record's picture included.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "QuietLog.h"
#include "engine/util/Json.h"
#include "game/discoveries/Ore.h"
#include "game/discoveries/StarEntity.h"
#include "game/discoveries/StarEntity2.h"

using namespace game;

namespace {

bool SameStar(const StarEntity& a, const StarEntity& b) {
    const bool sameMultiplier = a.revenueMultiplier == b.revenueMultiplier ||
                                (std::isnan(a.revenueMultiplier) && std::isnan(b.revenueMultiplier));
    return a.name == b.name && a.texture == b.texture && a.planetColor == b.planetColor &&
           a.landColor == b.landColor && a.classNumber == b.classNumber && a.type == b.type && sameMultiplier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto light = StarEntity2::TryFromJson(text)) {
        const auto back = StarEntity2::TryFromJson(light->ToJsonText());
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(back->name == light->name && back->classNumber == light->classNumber &&
                   back->type == light->type);
    }
    (void)StarEntity2::FromJson(text);

    if (const auto ore = Ore::FromText(text)) {
        const auto back = Ore::FromText(ore->GetJSONText());
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(back->id == ore->id && back->price == ore->price && back->planetClass == ore->planetClass &&
                   back->identifier == ore->identifier);
    }

    const auto doc = sa::Json::Parse(text);
    if (!doc) return 0;
    const StarEntity full(*doc, true);
    const StarEntity light(*doc, false);
    FUZZ_CHECK(light.texture.Empty());
    const auto written = sa::Json::Parse(full.GetJSONText());
    FUZZ_CHECK(written.has_value());
    FUZZ_CHECK(SameStar(StarEntity(*written, true), full));
    return 0;
}
