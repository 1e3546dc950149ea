#include "scenes/build/WorldBuilder.h"
#include "scenes/main/AgencyMap.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/agency/departments/DepartmentBuilding.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/agency/departments/DepartmentScene.h"
#include "game/agency/departments/DepartmentSlot.h"
#include "game/agency/energy/EEEnergyGenerator.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/DisableIfUnlocked.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// Sprites authored at 2x are drawn at half scale so one sprite pixel pair is one screen pixel.
constexpr float kHalf = 0.5f;

// The plots, in world units: two rows of two with one between them, clear of the top and bottom bars.
constexpr sa::Vec2 kPlots[] = {{-2.6f, 3.6f}, {2.6f, 3.6f}, {0.f, 0.15f}, {-2.6f, -3.3f}, {2.6f, -3.3f}};
constexpr sa::Vec2 kBuildingSize{4.2f, 2.8f};
// The HUD and news ticker cover the top 22.5 % of the screen: at the focus zoom (half-height 4) the
// view shows 2.2 units above the building's centre; the emblem (radius 0.64) stays under that.
constexpr float kEmblemY = 1.45f;
// The southern lawn (1080 x 1200 px at 1x) starts where the first ground ends, at y = -9.6.
constexpr float kSouthGroundY = -9.6f - 6.f;

// The six table places of a floor, two columns by three rows.
constexpr sa::Vec2 kTablePlaces[] = {{-2.4f, 2.2f}, {2.4f, 2.2f},   {-2.4f, -0.8f},
                                     {2.4f, -0.8f}, {-2.4f, -3.8f}, {2.4f, -3.8f}};
constexpr sa::Vec2 kModuleAt{0.f, 4.75f};

// A collider covering `size` world units on an object drawn at half scale.
void Tappable(sa::GameObject* o, sa::Vec2 size) {
    o->AddComponent<sa::BoxCollider2D>()->SetSize({size.x / kHalf, size.y / kHalf});
}

sa::GameObject* BuildInterior(sa::World& world, const AgencyDepartment& d) {
    sa::GameObject* interior = world.CreateObject(std::string(d.code) + "Department");
    interior->AddComponent<game::DepartmentScene>();
    Sprite(world.CreateObject("Floor", interior), std::string("agency_floor_") + d.art, 0, 1.f);
    sa::GameObject* slots = world.CreateObject("Slots", interior);
    int n = 0;
    for (sa::Vec2 at : kTablePlaces) {
        sa::GameObject* slot = world.CreateObject("Slot" + std::to_string(++n), slots);
        slot->transform().SetLocalPosition({at.x, at.y, 0.f});
    }
    sa::GameObject* module = world.CreateObject("PowerModule", interior);
    module->transform().SetLocalPosition({kModuleAt.x, kModuleAt.y, 0.f});
    Sprite(module, "agency_module", 3);
    Tappable(module, {1.6f, 2.f});
    // Its world button is what the tutorial's locks hold.
    module->AddComponent<game::WorldButton>();
    module->AddComponent<game::EEEnergyGenerator>()->id = d.moduleId;
    return interior;
}

}  // namespace

void BuildAgencyMap(sa::World& world) {
    // Focusing a building, plot or module flies the scene's camera there.
    sa::GameObject* map = world.CreateObject("AgencyMap");
    Sprite(world.CreateObject("Ground", map), "agency_ground", 0, 1.f);
    // South of the plots the lawn goes on for the agency's other places (launch site, town, ...),
    // three rows at y = -6.8, -10.3 and -13.8; each place's scene part builds its own building there.
    sa::GameObject* south = world.CreateObject("GroundSouth", map);
    south->transform().SetPosition({0.f, kSouthGroundY, 0.f});
    Sprite(south, "agency_ground_south", 0, 1.f);

    int n = 0;
    for (sa::Vec2 at : kPlots) {
        sa::GameObject* plot = world.CreateObject("Plot" + std::to_string(++n), map);
        plot->transform().SetPosition({at.x, at.y, 0.f});
        Sprite(plot, "agency_plot", 1);
        Tappable(plot, kBuildingSize);
        plot->AddComponent<game::DepartmentSlot>();
        plot->AddComponent<game::WorldButton>();  // what a conversation's lock holds
        plot->AddComponent<game::DisableIfUnlocked>()->id = game::DepartmentSlot::TakenFlag(*plot);
    }

    // The marker over a focused building: the object stands on the building, its emblem on the roof,
    // low enough that the focused view (4 units above its centre) shows it below the HUD and ticker.
    sa::GameObject* marker = world.CreateObject("FocusMarker", map);
    sa::GameObject* emblem = world.CreateObject("Emblem", marker);
    emblem->transform().SetLocalPosition({0.f, kEmblemY, 0.f});
    Sprite(emblem, "agency_icon_star", 5);
    marker->SetActive(false);

    sa::GameObject* navigationObject = world.CreateObject("AgencyNavigation");
    auto* navigation = navigationObject->AddComponent<game::DepartmentNavigation>();
    navigation->externalScene = map->handle();

    for (const AgencyDepartment& d : kAgencyDepartments) {
        sa::GameObject* interior = BuildInterior(world, d);
        navigation->departmentScenes.push_back(interior->handle());

        sa::GameObject* o = world.CreateObject(d.code, map);
        Sprite(o, std::string("agency_building_") + d.art, 2);
        Tappable(o, kBuildingSize);
        o->AddComponent<game::MultiTag>()->tags = {d.code};
        auto* building = o->AddComponent<game::DepartmentBuilding>();
        building->departmentCode = d.code;
        building->icon = std::string("agency_icon_") + d.art;
        building->iconObj = marker->handle();
        building->scene = interior->handle();
        building->externalScene = map->handle();
        building->showDepartmentTutorial = std::string(d.code) == "StarExploration";
        // After the building: a tap reaches the building first, which rebinds the enter button, and
        // then the world button's listeners (a conversation hooks that enter button there).
        o->AddComponent<game::WorldButton>();
    }
}

namespace {
const bool kRegistered = MainSceneParts::Add({"AgencyMap", order::kWorld, BuildAgencyMap});
}  // namespace

}  // namespace scenes
