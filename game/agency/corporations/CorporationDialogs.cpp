/*
 * Forwards the interface's request to the building whose dialog is open.
 */
#include "game/agency/corporations/CorporationDialogs.h"

#include "game/agency/corporations/CorporationBuilding.h"

namespace game {

void CorporationDialogs::HideCurrent() {
    CorporationBuilding::HideCurrent();
}

}  // namespace game
