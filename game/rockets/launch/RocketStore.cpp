/*
 * Keeps each rocket as JSON text under a key made from its id, and the ids in a separate string
 * array. GetRocket goes by the key alone and does not consult the list.
 */
#include "game/rockets/launch/RocketStore.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/store/Player.h"
#include "game/rockets/launch/LaunchKeys.h"

namespace game {

void RocketStore::SaveRocket(const RocketData& rocket) {
    Player::Set(LaunchKeys::kRocketData.For(rocket.rocketID), rocket.ToString());
    AddToRocketList(rocket);
}

void RocketStore::AddToRocketList(const RocketData& rocket) {
    Player::AddToPrefStringArray(LaunchKeys::kRocketList, rocket.rocketID);
}

RocketData RocketStore::GetRocket(std::string_view id) {
    const std::string text = Player::Get(LaunchKeys::kRocketData.For(id));
    if (text.empty()) return {};
    RocketData rocket = RocketData::FromText(text);
    // Absent text has already returned, so this warns only about stored text that yields neither
    // id nor type.
    if (rocket.rocketID.empty() && rocket.type.empty())
        sa::Log::Warning("<color=red>Fail</color> the record of rocket " + std::string(id) + " is damaged: read as empty");
    return rocket;
}

}  // namespace game
