// Small signs of life on the agency map: the warning light blinking on the launch tower and the
// agency's service van driving along the avenue between the place rows. Neither takes a tap; the
// van holds still while the player asks for calm motion.
#include "engine/core/World.h"
#include "game/presentation/effects/SpriteFramePlayer.h"
#include "game/presentation/visibility/InterpolatePoints.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// The top of the launch site's tower (the site stands at (-2.6, -6.8)).
constexpr sa::Vec3 kBeaconAt{-0.95f, -5.86f, 0.f};
// The avenue between the town's row and the services' row, its lower lane, from lawn edge to edge.
constexpr float kAvenueY = -12.14f;
constexpr float kAvenueEnd = 5.9f;
constexpr float kVanSpeed = 0.9f;  // world units a second: some 13 seconds across

void BuildMapLife(sa::World& world) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) return;

    sa::GameObject* beacon = world.CreateObject("LaunchBeacon", map);
    beacon->transform().SetPosition(kBeaconAt);
    Sprite(beacon, "map_beacon_off", 3);
    auto* blink = beacon->AddComponent<game::SpriteFramePlayer>();
    blink->frames = {"map_beacon_on", "map_beacon_off"};
    blink->frameDelay = 0.7f;

    sa::GameObject* end = world.CreateObject("AvenueEnd", map);
    end->transform().SetPosition({kAvenueEnd, kAvenueY, 0.f});
    sa::GameObject* van = world.CreateObject("ServiceVan", map);
    van->transform().SetPosition({-kAvenueEnd, kAvenueY, 0.f});
    Sprite(van, "map_van", 1);  // on the road, under the buildings
    auto* drive = van->AddComponent<game::InterpolatePoints>();
    drive->pointB = end->handle();
    drive->speed = kVanSpeed;
    drive->stillWhenCalm = true;
}

const bool kRegistered = MainSceneParts::Add({"MapLife", order::kWorld + 2, BuildMapLife});

}  // namespace

}  // namespace scenes
