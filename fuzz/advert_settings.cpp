// The adverts config file is read at start-up; any text either gives settings with the three ids or is
// refused, and the stand-in video's length is a usable number of seconds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "QuietLog.h"
#include "game/agency/adverts/AdvertSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    const auto settings =
        game::AdvertSettings::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings) return 0;
    FUZZ_CHECK(!settings->gameID.empty() && !settings->interstitialID.empty() &&
               !settings->rewardedVideoID.empty());
    FUZZ_CHECK(std::isfinite(settings->standInVideoSeconds));
    return 0;
}
