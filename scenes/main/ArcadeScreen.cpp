/*
 * Makes the arcade's full screens, ties an interface to each and opens them. MakeArcadeScreen
 * comes first and gives an inactive root; AttachArcadeCanvas then hangs listeners on its being
 * enabled and disabled, so showing or hiding the root is enough to swap the canvas and the map's
 * camera settings. OpenArcadeScreen finds the root by name and goes through DepartmentBuilding's
 * scene change.
 */
#include "scenes/main/ArcadeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/agency/departments/DepartmentBuilding.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/presentation/camera/CameraSwipeConfig.h"
#include "game/presentation/panels/EventOnDisable.h"
#include "game/presentation/panels/EventOnEnable.h"

namespace scenes {

sa::GameObject* MakeArcadeScreen(sa::World& world, const std::string& name, sa::Vec3 at) {
    sa::GameObject* root = world.CreateObject(name);
    root->SetActive(false);
    root->transform().SetPosition(at);
    auto* camera = root->AddComponent<game::CameraSwipeConfig>();
    camera->defaultZoom = 9.6f;
    camera->useDefaultPos = true;
    camera->defaultPos = {at.x, at.y, -10.f};
    // Equal limits leave the camera no room to pan.
    camera->minX = camera->maxX = at.x;
    camera->minY = camera->maxY = at.y;
    // The bar's Leave button brings the player back from here as from a department.
    if (auto* navigation = world.FindObjectOfType<game::DepartmentNavigation>(true))
        navigation->departmentScenes.push_back(root->handle());
    return root;
}

void AttachArcadeCanvas(sa::GameObject* screen, sa::GameObject* canvas) {
    sa::Handle<sa::GameObject> ui(canvas);
    // Looked up once, so CameraConfigs/Map has to exist before this runs for the listeners to
    // switch it.
    sa::Handle<sa::GameObject> mapCamera(screen->world().FindPath("CameraConfigs/Map"));
    screen->AddComponent<game::EventOnEnable>()->eventOnEnable.AddListener([ui, mapCamera] {
        if (sa::GameObject* c = mapCamera.get()) c->SetActive(false);
        if (sa::GameObject* c = ui.get()) c->SetActive(true);
    });
    screen->AddComponent<game::EventOnDisable>()->eventOnDisable.AddListener([ui, mapCamera] {
        if (sa::GameObject* c = ui.get()) c->SetActive(false);
        if (sa::GameObject* c = mapCamera.get()) c->SetActive(true);
    });
    // A root fresh from MakeArcadeScreen is inactive too, so the pair starts out in step.
    canvas->SetActive(false);
}

void OpenArcadeScreen(sa::World& world, const std::string& name) {
    sa::GameObject* screen = world.FindPath(name);
    if (!screen) return;
    game::DepartmentBuilding::OpenScene(screen, world.FindPath("AgencyMap"));
}

}  // namespace scenes
