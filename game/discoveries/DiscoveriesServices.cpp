/*
 * Declares the featured planet list as the one service this subsystem requires from the scene.
 */
#include "game/discoveries/DiscoveriesServices.h"

#include "engine/core/Services.h"
#include "game/discoveries/IFeaturedPlanetList.h"

namespace game {

void DiscoveriesServices::Require(sa::Services& services) {
    services.Require<IFeaturedPlanetList>();
}

}  // namespace game
