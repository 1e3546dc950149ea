// The agency's internet satellites seen from the ground: once the first is in orbit, one crosses the
// map slowly on a tall ellipse round the map's centre (holding still while the player asks for calm
// motion).
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/presentation/visibility/DisableOnIntValue.h"
#include "game/presentation/visibility/SpinEllipse.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

void BuildMapSatellite(sa::World& world) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) return;
    // The rule stays on an object that is always shown with the map; it shows the satellite.
    sa::GameObject* orbit = world.CreateObject("SatelliteOrbit", map);
    sa::GameObject* satellite = world.CreateObject("Satellite", orbit);
    auto* sprite = satellite->AddComponent<sa::SpriteRenderer>();
    sprite->SetSprite("service_satellite");
    sprite->sortingOrder = 4;  // over the buildings, under the focus marker
    satellite->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    auto* spin = satellite->AddComponent<game::SpinEllipse>();
    spin->speed = 1.f;   // five degrees a second: once round in a little over a minute
    spin->tilt = 90.f;   // upright: 5 units either side, 10 up and down, as the portrait map is
    spin->alpha = 60.f;  // starts off the plots' centre
    spin->stillWhenCalm = true;
    satellite->SetActive(false);
    auto* shown = orbit->AddComponent<game::DisableOnIntValue>();
    shown->key = game::ServiceKeys::kInternetSatellites.name();
    shown->value = 0;
    shown->obj = satellite->handle();
}

const bool kRegistered = MainSceneParts::Add({"MapSatellite", order::kWorld + 1, BuildMapSatellite});

}  // namespace

}  // namespace scenes
