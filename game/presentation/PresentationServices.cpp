/*
 * Names the three interfaces the presentation code requires from the service container passed in;
 * it registers no implementation of them itself.
 */
#include "game/presentation/PresentationServices.h"

#include "engine/core/Services.h"
#include "game/presentation/effects/ICoinMarket.h"
#include "game/presentation/effects/IEffectSounds.h"
#include "game/presentation/panels/ICorporationOffers.h"

namespace game {

void PresentationServices::Require(sa::Services& services) {
    services.Require<IEffectSounds>();
    services.Require<ICorporationOffers>();
    services.Require<ICoinMarket>();
}

}  // namespace game
