#include "game/presentation/PresentationServices.h"

#include "engine/core/Services.h"
#include "game/presentation/effects/IEffectSounds.h"

namespace game {

void PresentationServices::Require(sa::Services& services) {
    services.Require<IEffectSounds>();
}

}  // namespace game
