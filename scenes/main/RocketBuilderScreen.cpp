// The rocket builder: its building on the agency map (the launch site), its world far east of the
// map (the pad, the grid, the flight area with its targets and the ground) and its interface (the
// details line, the part palette, Test/Stop, Leave, the steering buttons and the minimap).
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AnimClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/CircleCollider2D.h"
#include "game/core/stats/DistanceProvider.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/camera/CameraSwipeConfig.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/FollowScreenInWorldWithTag.h"
#include "game/presentation/visibility/OpenCloseAnimationTriggering.h"
#include "game/presentation/visibility/RectAtScreenPoint.h"
#include "game/rockets/BuilderInputEvents.h"
#include "game/rockets/DrawGrid.h"
#include "game/rockets/FlightBackdrop.h"
#include "game/rockets/MinimapManager.h"
#include "game/rockets/PlaceComponentButton.h"
#include "game/rockets/QuestTarget.h"
#include "game/rockets/RecordTrack.h"
#include "game/rockets/RockTarget.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketControllerDirection.h"
#include "game/rockets/RocketFailCollider.h"
#include "game/rockets/RocketTargetSatellite.h"
#include "game/rockets/SwitchDragAndDropFunctions.h"
#include "game/rockets/WireJoint.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"
#include "scenes/main/RocketParts.h"

namespace scenes {

namespace {

// The builder's world stands far east of the agency map.
constexpr sa::Vec3 kOrigin{1000.f, 0.f, 0.f};
// Together with kGroundTop this fixes the pad's height: it fills the one unit between -1.75 and
// -0.75.
constexpr float kPadTop = -0.75f;     // parts of the lowest row stand on it
constexpr float kGroundTop = -1.75f;  // the fail collider's surface
// Used for both the camera's position and its limits, which have to agree.
constexpr float kBuildCameraY = 1.f;
constexpr sa::Vec2 kLaunchSiteAt{-2.6f, -6.8f};
// Carried by each flight target alone, for its marker to find it.
constexpr const char* kPlanetMark = "MarkedPlanet";
constexpr const char* kOrbitMark = "MarkedOrbit";
constexpr const char* kQuestMark = "MarkedQuest";

// The position is set after the parent and is a world position, so callers pass full coordinates
// for children too, such as the ground's tiles at kOrigin.x + 10 * i.
sa::GameObject* At(sa::World& world, const std::string& name, sa::GameObject* parent, sa::Vec3 at) {
    sa::GameObject* o = world.CreateObject(name, parent);
    o->transform().SetPosition(at);
    return o;
}

// The scale goes on the whole object, not just the picture, so a collider on the same object is
// scaled with it. Sizes given to such colliders have to allow for that.
sa::SpriteRenderer* Sprite(sa::GameObject* o, const std::string& name, int order, sa::Vec2 scale) {
    auto* r = o->AddComponent<sa::SpriteRenderer>();
    r->SetSprite(name);
    r->sortingOrder = order;
    o->transform().SetLocalScale({scale.x, scale.y, 1.f});
    return r;
}

// A trigger box of `size` world units on an object of scale 1.
void Area(sa::GameObject* o, sa::Vec2 size) {
    auto* box = o->AddComponent<sa::BoxCollider2D>();
    box->SetSize(size);
    // As a trigger the box reports what enters it but does not stop the rocket.
    box->SetTrigger(true);
}

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Only for buttons from MakePressButton: it relies on their "Text" child and does not check for a
// missing one.
sa::Label* ButtonLabel(game::PressButton* b) {
    return b->gameObject().Find("Text")->GetComponent<sa::Label>();
}

// Carries objects from one build step to the next. It starts with null pointers; the root is set
// by BuildRocketBuilderScreen and the other four by BuildLaunchPad, so steps that read them must
// come later. The pointers do not own anything.
struct World {
    sa::GameObject* root;
    sa::GameObject* rocket;
    sa::GameObject* ground;
    sa::GameObject* arrow;
    sa::GameObject* axis;
};

// The sky tile and the star tiles get no position here; the FlightBackdrop component holds handles
// to them. Orders -30 and -29 draw the stars over the sky and both behind the ground at 2 and the
// pad at 3.
void BuildBackdrop(sa::World& world, sa::GameObject* root) {
    sa::GameObject* backdrop = world.CreateObject("Backdrop", root);
    auto* sky = backdrop->AddComponent<game::FlightBackdrop>();
    sky->groundY = kOrigin.y;
    sa::GameObject* tile = world.CreateObject("Sky", backdrop);
    sky->sky = sa::Handle<sa::SpriteRenderer>(Sprite(tile, "flight_backdrop", -30, {100.f, 100.f}));
    for (int i = 0; i < 9; ++i) {
        sa::GameObject* stars = world.CreateObject("Stars" + std::to_string(i + 1), backdrop);
        sky->stars.emplace_back(Sprite(stars, "flight_stars", -29, {1.f, 1.f}));
    }
}

void BuildLaunchPad(sa::World& world, World& w) {
    // The ground: a fail collider as wide as the flight can drift, tiled with the ground picture.
    w.ground = At(world, "Ground", w.root, {kOrigin.x, kGroundTop - 1.5f, 0.f});
    // The box is 3 units high and centred 1.5 below kGroundTop, so its upper face lies exactly at
    // -1.75. It reaches 200 units to each side of the pad.
    w.ground->AddComponent<sa::BoxCollider2D>()->SetSize({400.f, 3.f});
    w.ground->AddComponent<game::RocketFailCollider>();
    // Tile centres run from x = 960 for i = -4 to x = 1040 for i = 4, and the names from Tile1 to
    // Tile9.
    for (int i = -4; i <= 4; ++i)
        Sprite(At(world, "Tile" + std::to_string(i + 5), w.ground, {kOrigin.x + 10.f * i, kGroundTop - 1.5f, 0.f}),
               "flight_ground", 2, {1.f, 1.f});

    // The pad the rocket is built on: solid, not a failure.
    sa::GameObject* pad = At(world, "LaunchPad", w.root, {kOrigin.x, (kPadTop + kGroundTop) / 2.f, 0.f});
    Sprite(pad, "launch_pad", 3, {0.5f, 1.25f});
    // The size is given before the object's scale of 0.5 by 1.25: 8 by 0.8 becomes 4 by 1 world
    // units. Centred at -1.25, the pad therefore stands on the ground at -1.75 and its top is at
    // kPadTop. A change of the sprite's scale needs a matching change here.
    pad->AddComponent<sa::BoxCollider2D>()->SetSize({8.f, 0.8f});

    sa::GameObject* tower = At(world, "LaunchTower", w.root, {kOrigin.x + 2.4f, kGroundTop + 2.f, 0.f});
    Sprite(tower, "launch_tower", 3, {0.5f, 0.5f});
    // The fuel hose from the tower's arm down to the pad's fuel port.
    sa::GameObject* arm = At(world, "TowerArm", tower, {kOrigin.x + 2.1f, kGroundTop + 3.8f, 0.f});
    // The hose's two ends are children of the tower and of the pad, so each end stays with its own
    // object if that is moved.
    sa::GameObject* port = At(world, "FuelPort", pad, {kOrigin.x + 1.6f, kPadTop, 0.f});
    sa::GameObject* hose = world.CreateObject("Hose", w.root);
    Sprite(hose, "rocket_hose", 4, {1.f, 1.f});
    auto* wire = hose->AddComponent<game::WireJoint>();
    wire->targetA = arm->handle();
    wire->targetB = port->handle();

    // Grid lines on the cell edges, so parts stand in the cells.
    sa::GameObject* grid = At(world, "Grid", w.root, {kOrigin.x - 9.75f, kPadTop, 0.f});
    auto* draw = grid->AddComponent<game::DrawGrid>();
    draw->lineNumberHorizontal = 41;
    draw->lineNumberVertical = 41;

    // Starts empty: the palette's buttons are given this object as the parent for the parts they
    // add.
    w.rocket = At(world, "Rocket", w.root, kOrigin);
    w.axis = At(world, "AxisPlus", w.root, kOrigin);
    w.arrow = At(world, "RocketDir", w.root, kOrigin);
    Sprite(w.arrow, "rocket_dir", 9, {0.4f, 0.4f})->color.a = 0.8f;
    w.arrow->SetActive(false);
}

// Makes what the rocket can fly to and returns the minimap with its targets and areas filled in.
// Its view and dots are still unset then; BuildFlightHud adds them, so it has to run afterwards.
game::MinimapManager* BuildTargets(sa::World& world, sa::GameObject* root) {
    sa::GameObject* flight = world.CreateObject("Flight", root);
    world.CreateObject("Trails", flight);
    auto* minimap = flight->AddComponent<game::MinimapManager>();

    sa::GameObject* planetArea = At(world, "PlanetArea", flight, {kOrigin.x, 950.f, 0.f});
    // The areas are upright boxes round the targets' heights: this one spans y 900 to 1000 and x
    // 985 to 1015, the satellite's y 380 to 460 and x 997 to 1003.
    Area(planetArea, {30.f, 100.f});
    sa::GameObject* satelliteArea = At(world, "SatelliteArea", flight, {kOrigin.x, 420.f, 0.f});
    Area(satelliteArea, {6.f, 80.f});

    sa::GameObject* planet = At(world, "Planet", flight, {kOrigin.x, 950.f, 0.f});
    Sprite(planet, "target_planet", 5, {1.f, 1.f});
    planet->AddComponent<sa::CircleCollider2D>()->SetRadius(3.f);
    planet->GetComponent<sa::CircleCollider2D>()->SetTrigger(true);
    // The first tag names the kind of target, the second is the mark that BuildTargetMarkers gives
    // to the matching ring. The planet, the orbit and the quest beacon all follow this pattern.
    planet->AddComponent<game::MultiTag>()->tags = {"Planet", kPlanetMark};
    planet->AddComponent<game::RockTarget>()->sprite = "target_planet";

    sa::GameObject* orbit = At(world, "Orbit", flight, {kOrigin.x, 420.f, 0.f});
    Sprite(orbit, "target_orbit", 5, {5.f, 2.f});
    Area(orbit, {12.f, 0.6f});
    orbit->AddComponent<game::MultiTag>()->tags = {"Satellite", kOrbitMark};
    orbit->AddComponent<game::RocketTargetSatellite>();

    // Stands at the same point as the orbit. The two do not get in each other's way as only the
    // goal part's target shows.
    sa::GameObject* quest = At(world, "QuestBeacon", flight, {kOrigin.x, 420.f, 0.f});
    Sprite(quest, "target_quest", 5, {1.f, 1.f});
    quest->AddComponent<sa::CircleCollider2D>()->SetRadius(1.5f);
    quest->GetComponent<sa::CircleCollider2D>()->SetTrigger(true);
    quest->AddComponent<game::MultiTag>()->tags = {"Quest", kQuestMark};
    quest->AddComponent<game::QuestTarget>();

    // A satellite already up there, going round its orbit on a recorded path.
    sa::GameObject* old = At(world, "OldSatellite", flight, {kOrigin.x + 12.f, 470.f, 0.f});
    Sprite(old, "goal_satellite", 5, {0.5f, 0.5f});
    auto* path = old->AddComponent<game::RecordTrack>();
    // Samples an ellipse around (1012 - 12, 470) with half axes 12 and 3, one point every 7.5
    // degrees. Point 0 is (1012, 470) and point 12 is (1000, 473). The last point, 47, lies one
    // step before the first, so the closed path has no doubled point.
    for (int i = 0; i < 48; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 48.f;
        path->track.push_back({kOrigin.x + 12.f * std::cos(a), 470.f + 3.f * std::sin(a), 0.f});
    }
    path->play = true;
    path->playSpeed = 2.f;
    path->startInRandomIndex = true;

    minimap->target = planet->handle();
    minimap->targetSatellite = orbit->handle();
    minimap->targetQuest = quest->handle();
    minimap->rectanglePlanet = planetArea->handle();
    minimap->rectangleSatellite = satelliteArea->handle();
    // The map covers y from -60 to 1060 and x from 960 to 1040, so the pad near 0 and the planet
    // at 950 both fall inside. A target placed farther out needs a larger half size.
    minimap->worldCentre = {kOrigin.x, 500.f, 0.f};
    minimap->worldHalfSize = {40.f, 560.f, 0.f};
    return minimap;
}

// A button without a caption. The picture ignores touches so that they reach the button under it,
// and its name "Icon" matters: the remove switch and the drawer look it up to change the sprite.
game::PressButton* IconButton(sa::GameObject* parent, const std::string& name, const std::string& icon,
                              sa::Vec2 anchorAt, sa::Vec2 offset, sa::Vec2 size, float iconSize) {
    game::PressButton* b = MakePressButton(parent, name, "", anchorAt, offset, size, false);
    AddImage(MakeRect(&b->gameObject(), "Icon", anchor::kCenter, {0.f, 0.f}, {iconSize, iconSize}),
             sa::Color::White(), icon)
        ->SetRaycastTarget(false);
    return b;
}

sa::GameObject* BuildPalette(sa::GameObject* safe, game::RocketBuilder* builder, sa::GameObject* rocket) {
    sa::GameObject* palette = MakeRect(safe, "Palette", anchor::kBottom, {0.f, 0.f}, {1080.f, 300.f});
    builder->compList = palette->handle();
    // Centres are 180 apart and a button is 156 wide, which leaves gaps of 24. A sixth button
    // stands at 450 and ends at 528, within the palette's half width of 540; a seventh would fall
    // outside.
    float x = -450.f;
    for (const RocketPartKind& kind : kRocketParts) {
        game::PressButton* b = MakePressButton(palette, kind.name, "", anchor::kBottom, {x, 40.f}, {156.f, 220.f}, false);
        x += 180.f;
        AddImage(MakeRect(&b->gameObject(), "Icon", anchor::kTop, {0.f, -14.f}, {120.f, 120.f}), sa::Color::White(),
                 kind.sprite)
            ->SetRaycastTarget(false);
        sa::Label* price = ButtonLabel(b);
        auto* rect = price->gameObject().GetComponent<sa::RectTransform>();
        // Moves the caption to the button's foot as a price line. The anchors stretch it across
        // the button, so its width is 156 - 16 = 140, and it sits 12 above the lower edge with a
        // height of 60.
        rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        rect->SetPivot({0.5f, 0.f});
        rect->SetAnchoredPosition({0.f, 12.f});
        rect->SetSizeDelta({-16.f, 60.f});
        price->SetFontSize(type::kSmall);
        price->SetColor(palette::kMoney);
        auto* place = b->gameObject().AddComponent<game::PlaceComponentButton>();
        // The name the part is created by, so a template has to be registered under exactly this
        // prefix and part name.
        place->rocketComponentResource = std::string("RocketPart/") + kind.name;
        place->parent = rocket->handle();
        place->price = kind.price;
        place->priceText = sa::Handle<sa::Label>(price);
        place->test = true;
    }
    return palette;
}

// The row is filled from left to right with gaps of 16: Test 0 to 260, the remove switch 276 to
// 408, the shift button 424 to 556 and the launch slot 572 to 792. The quest list's part puts its
// button at 808, which uses up the 1016.
sa::GameObject* BuildActions(sa::GameObject* safe, game::RocketBuilder* builder) {
    sa::GameObject* row = MakeRect(safe, "Actions", anchor::kBottom, {0.f, 316.f}, {1016.f, 132.f});
    // Listeners keep a handle instead of the pointer and check it on each tap, so a button that
    // outlives the builder does nothing.
    sa::Handle<game::RocketBuilder> self(builder);
    game::PressButton* test = MakePressButton(row, "Test", game::RocketBuilder::kTestCaption, anchor::kLeft,
                                              {0.f, 0.f}, {260.f, 132.f});
    Translated(ButtonLabel(test));
    test->onClick.AddListener([self] {
        if (auto* b = self.get()) b->Switch();
    });
    // The builder gets the caption's label because the same button both starts and stops a test.
    builder->testButtonText = sa::Handle<sa::Label>(ButtonLabel(test));

    game::PressButton* remove =
        IconButton(row, "RemoveSwitch", "icon_remove", anchor::kLeft, {276.f, 0.f}, {132.f, 132.f}, 84.f);
    auto* functions = remove->gameObject().AddComponent<game::SwitchDragAndDropFunctions>();
    functions->buttonImage = sa::Handle<sa::Image>(remove->gameObject().Find("Icon")->GetComponent<sa::Image>());
    functions->spriteWhenDisabled = "icon_remove_off";
    sa::Handle<game::SwitchDragAndDropFunctions> switcher(functions);
    remove->onClick.AddListener([switcher] {
        if (auto* s = switcher.get()) s->Switch();
    });
    builder->switchDragAndDropFunctions = switcher;

    game::PressButton* shift =
        IconButton(row, "MoveRight", "icon_move_right", anchor::kLeft, {424.f, 0.f}, {132.f, 132.f}, 84.f);
    shift->onClick.AddListener([self] {
        if (auto* b = self.get()) b->MoveToLeft();
    });

    // Where the launch button goes: the launches fill it.
    builder->launchButtonSlot = MakeRect(row, "LaunchSlot", anchor::kLeft, {572.f, 0.f}, {220.f, 132.f})->handle();

    // Hangs from the safe area, not from the row, so it stays in place when the drawer lowers the
    // row.
    game::PressButton* leave =
        MakePressButton(safe, "Leave", "Leave", anchor::kTopLeft, {32.f, -440.f}, {200.f, 132.f}, false);
    Translated(ButtonLabel(leave));
    leave->onClick.AddListener([self] {
        if (auto* b = self.get()) b->Leave();
    });
    return row;
}

// The palette is a drawer: shut, it slides down out of sight and the action row comes down onto the
// base in its place, giving the world above it to a large rocket.
constexpr float kDrawerDrop = 300.f;
// Shared by all four clips, so the palette and the row start and finish together.
constexpr float kDrawerSeconds = 0.25f;

// A tap runs through a chain: the button switches the drawer, the drawer fires a trigger on the
// palette's animator, and the palette's clip, at its very start, triggers the row's clip and
// changes the icon. The row and the icon thus follow the palette whoever works the drawer, and
// need no calls of their own.
void BuildPaletteDrawer(sa::GameObject* palette, sa::GameObject* row, game::RocketBuilder* builder) {
    // A tab over the row's right end (the row itself is full), going up and down with it.
    game::PressButton* button =
        IconButton(row, "PaletteSwitch", "icon_drawer_down", anchor::kTopRight, {0.f, 116.f}, {132.f, 104.f}, 72.f);
    sa::Handle<sa::Image> icon(button->gameObject().Find("Icon")->GetComponent<sa::Image>());

    auto* rowMotion = row->AddComponent<sa::Animator>();
    sa::AnimClip lower;
    lower.duration = kDrawerSeconds;
    // Keys are pairs of time and offset. The row stands 316 above the bottom, so a drop of 300
    // leaves it at 16, where the palette was.
    lower.offsetY = {{0.f, 0.f}, {kDrawerSeconds, -kDrawerDrop}};
    lower.settleWhenCalm = true;
    rowMotion->AddClip("Lower", lower);
    sa::AnimClip raise;
    raise.duration = kDrawerSeconds;
    raise.offsetY = {{0.f, -kDrawerDrop}, {kDrawerSeconds, 0.f}};
    raise.settleWhenCalm = true;
    rowMotion->AddClip("Raise", raise);

    sa::Handle<sa::Animator> rowRef(rowMotion);
    auto* motion = palette->AddComponent<sa::Animator>();
    sa::AnimClip shut;
    shut.duration = kDrawerSeconds;
    shut.offsetY = {{0.f, 0.f}, {kDrawerSeconds, -kDrawerDrop}};
    // Only the palette is switched off once it is down. The row stays active, since it carries the
    // tab that opens the drawer again.
    shut.deactivateAtEnd = true;
    shut.settleWhenCalm = true;
    // Time 0 makes the row leave together with the palette. The two handles are checked apart, so
    // a missing icon does not stop the row.
    shut.events.push_back({0.f, [rowRef, icon] {
                               if (sa::Animator* a = rowRef.get()) a->SetTrigger("Lower");
                               if (sa::Image* i = icon.get()) i->SetSprite("icon_drawer_up");
                           }});
    motion->AddClip("DrawerClose", shut);
    sa::AnimClip open;
    open.duration = kDrawerSeconds;
    open.offsetY = {{0.f, -kDrawerDrop}, {kDrawerSeconds, 0.f}};
    // Needed because closing left the palette inactive: it has to be active again before it can be
    // seen sliding up.
    open.activateAtStart = true;
    open.settleWhenCalm = true;
    open.events.push_back({0.f, [rowRef, icon] {
                               if (sa::Animator* a = rowRef.get()) a->SetTrigger("Raise");
                               if (sa::Image* i = icon.get()) i->SetSprite("icon_drawer_down");
                           }});
    motion->AddClip("DrawerOpen", open);

    auto* drawer = button->gameObject().AddComponent<game::OpenCloseAnimationTriggering>();
    drawer->animator = sa::Handle<sa::Animator>(motion);
    drawer->openTrigger = "DrawerOpen";
    drawer->closeTrigger = "DrawerClose";
    drawer->open = true;  // the palette starts open
    sa::Handle<game::OpenCloseAnimationTriggering> drawerRef(drawer);
    button->onClick.AddListener([drawerRef] {
        if (auto* d = drawerRef.get()) d->Switch();
    });
    builder->paletteDrawer = drawerRef;
    builder->paletteDrawerButton = button->gameObject().handle();
}

// A ring over each flight target, in the view between the screen's top and bottom controls: over the
// target while it is in sight, at the view's edge toward it while it is not, away while it is hidden
// (only the goal part's target shows, so one ring at a time).
void BuildTargetMarkers(sa::GameObject* hud) {
    sa::GameObject* view = MakeFill(hud, "TargetView");
    auto* rect = view->GetComponent<sa::RectTransform>();
    constexpr float kTop = 680.f, kBottom = 460.f;  // under the altitude line, over the action row
    // The view fills the HUD less its margins: 32 at each side, 680 at the top and 460 at the
    // bottom. Shrinking by 1140 takes 570 from both ends, and moving the centre by (460 - 680) / 2
    // = -110 turns that into 680 above and 460 below.
    rect->SetSizeDelta({-64.f, -(kTop + kBottom)});
    rect->SetAnchoredPosition({0.f, (kBottom - kTop) / 2.f});
    // A ring finds its target by the mark alone, so a new kind of target needs its own mark, set
    // on the target and in a row here.
    for (const auto& [name, tag, color] : {std::tuple{"PlanetMarker", kPlanetMark, palette::kPopularity},
                                           std::tuple{"OrbitMarker", kOrbitMark, palette::kPrimary},
                                           std::tuple{"QuestMarker", kQuestMark, palette::kMoney}}) {
        sa::GameObject* marker = MakeRect(view, name, anchor::kBottomLeft, {0.f, 0.f}, {120.f, 120.f});
        // The rings lie over the flight view and must not take touches meant for what is under
        // them.
        AddImage(marker, color, "flight_marker")->SetRaycastTarget(false);
        auto* follow = marker->AddComponent<game::FollowScreenInWorldWithTag>();
        follow->tag = tag;
        follow->clampScreen = true;
        // Away until its target first shows.
        marker->transform().SetPosition(follow->goToIfDisabled);
        marker->AddComponent<game::RectAtScreenPoint>();
    }
}

// Builds what shows in flight and completes the minimap begun in BuildTargets. It needs the ground
// from BuildLaunchPad as well, as the altitude is measured from there.
void BuildFlightHud(sa::GameObject* safe, game::RocketBuilder* builder, game::MinimapManager* minimap,
                    const World& w) {
    sa::GameObject* hud = MakeFill(safe, "FlightStatus");
    builder->flightStatus = hud->handle();
    sa::GameObject* altitude = MakeRect(hud, "Altitude", anchor::kTopLeft, {32.f, -600.f}, {520.f, 64.f});
    AddLabel(altitude, "", type::kBody, palette::kText, true, sa::UiAlign::MiddleLeft);
    auto* distance = altitude->AddComponent<game::DistanceProvider>();
    distance->a = w.ground->handle();
    builder->altitude = sa::Handle<game::DistanceProvider>(distance);
    builder->outcomeText = sa::Handle<sa::Label>(
        AddLabel(MakeRect(hud, "Outcome", anchor::kTop, {0.f, -700.f}, {900.f, 90.f}), "", type::kHeading,
                 palette::kMoney, true));

    sa::GameObject* map = MakeRect(hud, "Minimap", anchor::kTopRight, {-32.f, -600.f}, {180.f, 360.f});
    AddImage(map, palette::kPanel, "panel", 24.f);
    // Dots start at the centre of the map and let touches through; the minimap gets their handles.
    auto dot = [map](const std::string& name, const sa::Color& color) {
        sa::GameObject* d = MakeRect(map, name, anchor::kCenter, {0.f, 0.f}, {30.f, 30.f});
        AddImage(d, color, "minimap_dot")->SetRaycastTarget(false);
        return d->handle();
    };
    minimap->view = map->handle();
    minimap->targetDot = dot("TargetDot", palette::kPopularity);
    minimap->rocketDot = dot("RocketDot", palette::kPrimary);

    BuildTargetMarkers(hud);

    // The sign of x picks the corner as well as the margin: 32 puts Left at the bottom left, -32
    // puts Right at the bottom right. The name is also the trigger passed to the steering
    // component, so renaming a button changes what it steers.
    for (const auto& [name, icon, x] : {std::tuple{"Left", "icon_left", 32.f}, std::tuple{"Right", "icon_right", -32.f}}) {
        const sa::Vec2 at = x > 0.f ? anchor::kBottomLeft : anchor::kBottomRight;
        game::PressButton* b = IconButton(hud, name, icon, at, {x, 40.f}, {240.f, 240.f}, 160.f);
        b->gameObject().AddComponent<game::RocketControllerDirection>()->trigger = name;
    }
    // Hidden until a flight; the builder holds the handle from above.
    hud->SetActive(false);
}

// Sits on the canvas itself and is made after the safe area, so it is drawn over the builder's
// controls.
void BuildTutorial(sa::GameObject* canvas, game::RocketBuilder* builder) {
    sa::GameObject* panel = MakeRect(canvas, "RocketTutorial", anchor::kCenter, {0.f, 0.f}, {960.f, 700.f});
    AddPanel(panel);
    GuardPanel(panel, "RocketTutorial");
    AddPopIn(panel);
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -44.f}, {880.f, 90.f}), "Rocket builder",
                        type::kHeading, palette::kText, true));
    Translated(AddLabel(MakeRect(panel, "Body", anchor::kTop, {0.f, -150.f}, {860.f, 340.f}),
                        "Tap a part below to add it and drag it into place; drag empty space to move the whole "
                        "rocket. Put a goal on top, a tank under it and engines at the bottom, then press Test.",
                        type::kBody, palette::kTextSecondary, false, sa::UiAlign::UpperLeft));
    game::PressButton* close =
        MakePressButton(panel, "Close", "Close", anchor::kBottom, {0.f, 44.f}, {360.f, 132.f});
    Translated(ButtonLabel(close));
    sa::Handle<game::RocketBuilder> self(builder);
    // Closing goes through the builder instead of hiding the panel here, so that the builder knows
    // the tutorial has ended.
    close->onClick.AddListener([self] {
        if (auto* b = self.get()) b->CloseTutorial();
    });
    panel->SetActive(false);
    builder->rocketTutorial = panel->handle();
}

// Puts the building on the agency map and gives the builder the way back to it. The map has to
// exist already: without it there is no building to tap, and the builder's map handle stays unset.
void BuildLaunchSite(sa::World& world, game::RocketBuilder* builder) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) return;
    sa::GameObject* site = world.CreateObject("LaunchSite", map);
    site->transform().SetPosition({kLaunchSiteAt.x, kLaunchSiteAt.y, 0.f});
    Sprite(site, "agency_building_launch", 2, {0.5f, 0.5f});
    // Given before the object's scale of 0.5, so the tap area is 4.2 by 2.8 world units.
    site->AddComponent<sa::BoxCollider2D>()->SetSize({8.4f, 5.6f});
    auto* button = site->AddComponent<game::WorldButton>();
    sa::Handle<game::RocketBuilder> self(builder);
    button->onClick.AddListener([self] {
        if (auto* b = self.get()) b->Open();
    });
    builder->mapScene = map->handle();
    if (sa::GameObject* config = world.FindPath("CameraConfigs/Map"))
        builder->mapCameraConfig = sa::Handle<game::CameraSwipeConfig>(config->GetComponent<game::CameraSwipeConfig>());
}

}  // namespace

// The order of the steps matters. The pad and the targets come before the interface, which needs
// the rocket, the ground and the minimap; the palette and the action row come before the drawer
// that moves them both. Within the canvas, later objects are drawn over earlier ones.
void BuildRocketBuilderScreen(sa::World& world) {
    World w{};
    w.root = world.CreateObject("RocketBuilder");
    // First, so that what follows the camera in flight steps after the builder has moved it.
    auto* builder = w.root->AddComponent<game::RocketBuilder>();
    BuildBackdrop(world, w.root);
    BuildLaunchPad(world, w);
    game::MinimapManager* minimap = BuildTargets(world, w.root);
    RegisterRocketTemplates();

    auto* input = w.root->AddComponent<game::BuilderInputEvents>();
    input->rocketParent = w.rocket->handle();
    input->axisPlus = w.axis->handle();
    builder->rocketParent = w.rocket->handle();
    builder->rocketDir = w.arrow->handle();
    builder->builderScene = w.root->handle();
    builder->buildCameraPosition = {kOrigin.x, kBuildCameraY, -10.f};

    auto* camera = world.CreateObject("CameraConfig", w.root)->AddComponent<game::CameraSwipeConfig>();
    camera->defaultZoom = 5.f;
    camera->useDefaultPos = true;
    camera->defaultPos = builder->buildCameraPosition;
    // Equal limits on both axes pin the camera to the pad, so a swipe cannot move the view away.
    camera->minX = camera->maxX = kOrigin.x;
    camera->minY = camera->maxY = kBuildCameraY;

    // Over the HUD, under the panels the HUD opens (the market from the coin counter).
    sa::GameObject* canvas = MakeCanvas(world, "RocketBuilderUi", 45);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    builder->builderUi = canvas->handle();
    // These two layers come first in the safe area, so the details strip, the base and the palette
    // cover them where they overlap.
    builder->dragDropOptions = MakeFill(safe, "DragDropOptions")->handle();
    builder->fuelLabels = MakeFill(safe, "FuelLabels")->handle();
    sa::GameObject* strip = MakeRect(safe, "Details", anchor::kTopRight, {-32.f, -450.f}, {800.f, 120.f});
    AddImage(strip, palette::kPanel, "panel", 24.f);
    builder->details = sa::Handle<sa::Label>(
        AddLabel(MakeFill(strip, "Text", 12.f), "", type::kSmall, palette::kText, true));
    // The base covers the bottom bar for as long as the builder shows: its buttons belong to the map.
    sa::GameObject* base = MakeRect(safe, "Base", anchor::kBottom, {0.f, 0.f}, {1080.f, 300.f});
    // Taking touches is the point of this image: without it a tap beside the palette's buttons
    // would reach the bar underneath.
    AddImage(base, palette::kSpaceDeep)->SetRaycastTarget(true);
    AddPanel(MakeFill(base, "Panel"));
    BuildFlightHud(safe, builder, minimap, w);
    sa::GameObject* palette = BuildPalette(safe, builder, w.rocket);
    sa::GameObject* actions = BuildActions(safe, builder);
    BuildPaletteDrawer(palette, actions, builder);
    BuildTutorial(canvas, builder);
    BuildLaunchSite(world, builder);

    // The interface and the world are separate roots, so each is hidden on its own. The launch
    // site hangs from the map and stays there to open them.
    canvas->SetActive(false);
    w.root->SetActive(false);
}

namespace {
// After the agency map, which the launch site needs, and before the quest list's button at kPanels
// + 6, which looks for the action row.
const bool kRegistered = MainSceneParts::Add({"RocketBuilder", order::kPanels + 5, BuildRocketBuilderScreen});
}  // namespace

}  // namespace scenes
