/*
 * Names the two dialogue interfaces the agency needs, handing each to the service registry's
 * Require.
 */
#include "game/agency/AgencyServices.h"

#include "engine/core/Services.h"
#include "game/agency/departments/ICorporationDialog.h"
#include "game/agency/departments/IDepartmentConversations.h"

namespace game {

void AgencyServices::Require(sa::Services& services) {
    services.Require<IDepartmentConversations>();
    services.Require<ICorporationDialog>();
}

}  // namespace game
