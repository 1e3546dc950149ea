/*
 * Declares to the given service container the two interfaces launches use: their conversations and
 * the internet service panel.
 */
#include "game/rockets/launch/LaunchServices.h"

#include "engine/core/Services.h"
#include "game/agency/services/IInternetServicePanel.h"
#include "game/rockets/launch/ILaunchConversations.h"

namespace game {

void LaunchServices::Require(sa::Services& services) {
    services.Require<ILaunchConversations>();
    services.Require<IInternetServicePanel>();
}

}  // namespace game
