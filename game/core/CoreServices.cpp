#include "game/core/CoreServices.h"

#include "engine/core/Services.h"
#include "game/core/signals/IMissionSignal.h"

namespace game {

void CoreServices::Require(sa::Services& services) {
    services.Require<IMissionSignal>();
}

}  // namespace game
