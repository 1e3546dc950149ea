/*
 * Checks that advert settings are accepted only from a JSON object holding all three ids, and that
 * the settings file under assets can be loaded and is complete.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/agency/adverts/AdvertSettings.h"

namespace game {
namespace {

TEST(AdvertSettings, ReadOnlyWithAllThreeIds) {
    struct Case {
        const char* name;
        const char* json;
        bool ok;
    };
    const Case cases[] = {
        {"complete",
         R"({"gameId":"g","interstitialId":"i","rewardedVideoId":"r","standIn":{"videoSeconds":2}})", true},
        {"no rewarded id", R"({"gameId":"g","interstitialId":"i"})", false},
        {"empty game id", R"({"gameId":"","interstitialId":"i","rewardedVideoId":"r"})", false},
        {"not an object", R"(["g","i","r"])", false},
        {"not JSON", "{gameId", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AdvertSettings::FromText(c.json).has_value(), c.ok);
    }
    // Relies on the complete case staying first in the table, since the optional is dereferenced
    // below.
    const auto s = AdvertSettings::FromText(cases[0].json);
    EXPECT_EQ(s->rewardedVideoID, "r");
    EXPECT_EQ(s->standInVideoSeconds, 2.f);
}

TEST(AdvertSettings, TheShippedFileIsComplete) {
    AdvertSettings::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "config");
    const AdvertSettings s = AdvertSettings::Load();
    EXPECT_FALSE(s.gameID.empty());
    EXPECT_NE(s.rewardedVideoID, s.interstitialID);
    EXPECT_GT(s.standInVideoSeconds, 0.f);
    AdvertSettings::SetFolder("/nonexistent");
    EXPECT_TRUE(AdvertSettings::Load().rewardedVideoID.empty()) << "no file: adverts stay off";
    // The folder is static and outlives the test, so it is put back to empty; later tests in the
    // process would otherwise look in the missing folder.
    AdvertSettings::SetFolder({});
}

}  // namespace
}  // namespace game
