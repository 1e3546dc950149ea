#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The advertising ids, read from the adverts config file ("adverts.json" in the config folder): the
// game's id at the service and the two placements, plus how long the local stand-in's video runs.
struct AdvertSettings {
    static constexpr const char* kFileName = "adverts.json";

    std::string gameID;
    std::string interstitialID;
    std::string rewardedVideoID;
    float standInVideoSeconds = 5.f;

    // Nullopt, with a log line, when the text is not a settings object with the three ids.
    static std::optional<AdvertSettings> FromText(std::string_view json);
    // The file in the config folder; empty settings (adverts off) when it cannot be read.
    static AdvertSettings Load();

    // The front end may point this at the build's config folder; until then the "config" folder beside
    // the text tables' folder is used (both sit in the asset folder).
    static void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    static std::filesystem::path Folder();

  private:
    static inline std::filesystem::path folder_;
};

}  // namespace game
