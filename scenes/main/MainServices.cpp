#include <memory>

#include "engine/core/Services.h"
#include "game/agency/AgencyServices.h"
#include "game/core/CoreServices.h"
#include "game/core/signals/IMissionSignal.h"
#include "game/discoveries/DiscoveriesServices.h"
#include "game/discoveries/IFeaturedPlanetList.h"
#include "game/discoveries/planets/FeaturedPlanetChoice.h"
#include "game/goals/missions/MissionGoalSignal.h"
#include "game/presentation/PresentationServices.h"
#include "game/rockets/launch/LaunchServices.h"
#include "game/presentation/effects/ICoinMarket.h"
#include "game/presentation/visibility/UnlockedObjects.h"
#include "game/rockets/IQuestChoicePanel.h"
#include "game/rockets/RocketsServices.h"
#include "game/tables/TablesServices.h"
#include "game/tables/framework/UpgradeDialogLink.h"
#include "scenes/main/MainScene.h"

namespace scenes {

void BindMainServices(sa::Services& services) {
    game::CoreServices::Require(services);
    game::PresentationServices::Require(services);
    game::DiscoveriesServices::Require(services);
    game::AgencyServices::Require(services);
    game::TablesServices::Require(services);
    game::RocketsServices::Require(services);
    game::LaunchServices::Require(services);

    services.Bind<game::IMissionSignal>(std::make_shared<game::MissionGoalSignal>());
    services.Bind<game::IUnlockListener>(std::make_shared<game::UnlockedObjects>());
    // One pick of the robot expedition's planet, whichever featured planet list made it.
    auto featured = std::make_shared<game::FeaturedPlanetChoice>();
    services.Bind<game::IFeaturedPlanetList>(featured);
    services.Bind<game::FeaturedPlanetChoice>(featured);

    // The single tables' dialog is found in the scene at each tap (the panels are built after this).
    services.Bind<game::ISingleTableDialog>(std::make_shared<game::UpgradeDialogLink>());
}

}  // namespace scenes
