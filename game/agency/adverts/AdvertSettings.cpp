/*
 * Reads the advert ids from a JSON file into a settings value. Load finds the file through Folder
 * and hands its whole text to FromText, which accepts or refuses it as a unit. Both kinds of
 * failure are logged and end in default settings, so a caller of Load always gets a value.
 */
#include "game/agency/adverts/AdvertSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/util/Json.h"
#include "game/core/translation/TextAssets.h"

namespace game {

std::optional<AdvertSettings> AdvertSettings::FromText(std::string_view json) {
    const auto doc = sa::Json::Parse(json);
    if (!doc || !doc->is_object()) {
        sa::Log::Error("<color=red>Fail</color> the adverts settings are not a JSON object");
        return std::nullopt;
    }
    AdvertSettings s;
    s.gameID = sa::Json::GetString(*doc, "gameId");
    s.interstitialID = sa::Json::GetString(*doc, "interstitialId");
    s.rewardedVideoID = sa::Json::GetString(*doc, "rewardedVideoId");
    // Optional: without this member the default of 5 seconds stays.
    if (const sa::Json::Value* standIn = sa::Json::Find(*doc, "standIn"))
        s.standInVideoSeconds = sa::Json::GetFloat(*standIn, "videoSeconds", s.standInVideoSeconds);
    // One empty id refuses all three, so half-filled settings never get out.
    if (s.gameID.empty() || s.interstitialID.empty() || s.rewardedVideoID.empty()) {
        sa::Log::Error(
            "<color=red>Fail</color> the adverts settings lack gameId, interstitialId or rewardedVideoId");
        return std::nullopt;
    }
    return s;
}

// With no folder set, a text folder "assets/text" gives "assets/config".
std::filesystem::path AdvertSettings::Folder() {
    return folder_.empty() ? TextAssets::Folder().parent_path() / "config" : folder_;
}

AdvertSettings AdvertSettings::Load() {
    const auto path = Folder() / kFileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        sa::Log::Error("<color=red>Fail</color> cannot read the adverts settings " +
                       path.filename().string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str()).value_or(AdvertSettings{});
}

}  // namespace game
