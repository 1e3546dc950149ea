#include "scenes/main/CameraRig.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/presentation/buttons/WorldButtonInput.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/presentation/camera/CameraSwipe.h"
#include "game/presentation/camera/CameraSwipeConfig.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

void BuildCameraRig(sa::World& world) {
    sa::GameObject* cam = world.FindPath("Main Camera");
    if (!cam) {
        sa::Log::Error("<color=red>Fail</color> no Main Camera for the camera rig");
        return;
    }
    cam->AddComponent<game::CameraSwipe>();
    cam->AddComponent<game::CameraFocus>();
    // The buildings focus through their link; world taps that end a drag are not clicks.

    sa::GameObject* configs = world.CreateObject("CameraConfigs");
    // The agency map: the plots in view as the camera starts, panned a little sideways and down
    // to the places south of the plots (their last row stands at y = -13.8).
    auto* map = world.CreateObject("Map", configs)->AddComponent<game::CameraSwipeConfig>();
    map->defaultZoom = 9.6f;
    map->useDefaultPos = true;
    map->defaultPos = {0.f, 0.f, -10.f};
    map->minX = -2.f;
    map->maxX = 2.f;
    map->minY = -8.5f;
    map->maxY = 0.f;
}

namespace {
const bool kRegistered = MainSceneParts::Add({"CameraRig", order::kWorld, BuildCameraRig});
}  // namespace

}  // namespace scenes
