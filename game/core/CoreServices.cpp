/*
 * Names the interfaces the core depends on by calling Require for each; a new core dependency has
 * to be added here to be covered by the same call.
 */
#include "game/core/CoreServices.h"

#include "engine/core/Services.h"
#include "game/core/economy/IBuySound.h"
#include "game/core/economy/IEconomyMessages.h"
#include "game/core/economy/IRewardEffects.h"
#include "game/core/signals/IMissionSignal.h"
#include "game/core/store/IUnlockListener.h"

namespace game {

void CoreServices::Require(sa::Services& services) {
    services.Require<IMissionSignal>();
    services.Require<IEconomyMessages>();
    services.Require<IRewardEffects>();
    services.Require<IBuySound>();
    services.Require<IUnlockListener>();
}

}  // namespace game
