/*
 * Creates the camera, the backdrop and the managers object, and builds the whole main scene from
 * registered parts. Parts add themselves to MainSceneParts during static initialization, here and
 * in other files; BuildMainScene later runs them in order on one world. Later parts can therefore
 * find objects made by earlier ones, and the order constants are what keeps such lookups working.
 */
#include "scenes/main/MainScene.h"

#include "scenes/main/MainSceneParts.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/tags/ButtonManualCache.h"
#include "game/presentation/camera/FollowCameraCenter.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/economy/MoneyMiddleware.h"
#include "game/core/economy/PlayerStatusProviderMiddleware.h"
#include "game/core/economy/XPMiddleware.h"
#include "game/core/stats/DataMiddleware.h"
#include "game/core/store/Player.h"
#include "game/goals/MissionManager.h"
#include "game/presentation/buttons/WorldButtonInput.h"
#include "game/presentation/tags/MultiTagManualCacher.h"

namespace scenes {


void BuildManagers(sa::World& world) {
    // Bound before the objects below are created, so their components can already find these
    // services.
    BindMainServices(world.services());
    sa::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetLocalPosition({0.f, 0.f, -10.f});
    // The camera sees the whole 1080x1920 backdrop (100 pixels a unit).
    auto* camera = cam->AddComponent<sa::Camera>();
    // Half the visible height in units: 2 x 9.6 = 19.2 units, which at 100 pixels a unit is 1920
    // pixels.
    camera->orthographicSize = 9.6f;
    camera->referenceAspect = sa::Canvas::kReferenceResolution.x / sa::Canvas::kReferenceResolution.y;
    sa::GameObject* space = world.CreateObject("Space");
    auto* backdrop = space->AddComponent<sa::SpriteRenderer>();
    backdrop->SetSprite("bg_space");
    backdrop->sortingLayerName = "Background";
    // Space stays behind wherever the camera pans or focuses.
    space->AddComponent<game::FollowCameraCenter>();

    sa::GameObject* m = world.CreateObject("Managers");
    m->AddComponent<game::Player>();
    m->AddComponent<game::MoneyMiddleware>();
    m->AddComponent<game::XPMiddleware>();
    m->AddComponent<game::PlayerStatusProviderMiddleware>();
    m->AddComponent<game::DataMiddleware>();
    m->AddComponent<game::DateEventHandler>();
    m->AddComponent<game::MissionManager>();
    m->AddComponent<game::MultiTagManualCacher>();
    m->AddComponent<game::ButtonManualCache>();  // plain buttons a lock must always give back
    m->AddComponent<game::WorldButtonInput>();  // the world tap surface, remembering the last tap
}

// Run it once per world: the builders create their objects anew on each call and do not look for
// existing ones.
void BuildMainScene(sa::World& world) {
    for (const MainScenePart& part : MainSceneParts::All()) part.build(world);
}

namespace {
// Add returns true, so the && chain reaches every entry; a false result would leave the remaining
// parts unregistered.
const bool kRegistered = MainSceneParts::Add({"Managers", order::kManagers, BuildManagers}) &&
                         MainSceneParts::Add({"Hud", order::kHud, BuildHud}) &&
                         MainSceneParts::Add({"Popups", order::kPopups, BuildPopups}) &&
                         MainSceneParts::Add({"BeginScreen", order::kBeginScreen, BuildBeginScreen}) &&
                         MainSceneParts::Add({"BlackScreen", order::kBlackScreen, BuildBlackScreen});
}  // namespace

}  // namespace scenes
