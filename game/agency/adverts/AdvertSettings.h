#pragma once
#include <string>

namespace game {

// The advertising ids, read from the adverts config file: the game's id at the service and the two
// placements.
struct AdvertSettings {
    std::string gameID;
    std::string interstitialID;
    std::string rewardedVideoID;
};

}  // namespace game
