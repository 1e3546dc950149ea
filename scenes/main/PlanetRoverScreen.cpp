/*
 * Builds the arcade screen where a rover drives to the spot the player taps. The root carries the
 * driving and stone-scattering components, which get handles to the rover, marker, terrain button
 * and sound, and the wheels carry the one that leaves marks. Stones and marks are created by
 * template name, so the templates are registered before anything else. The canvas with the hint
 * and Back is attached last.
 */
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SafeArea.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/effects/ImageBlink.h"
#include "game/presentation/effects/RandomSpriteColor.h"
#include "game/rockets/minigames/PEPlayer.h"
#include "game/rockets/minigames/PEProcedural.h"
#include "game/rockets/minigames/PEWheelMark.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/ArcadeScreen.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// North of the gallery, clear of its sky.
constexpr sa::Vec3 kRoverScreenAt{kArcadeX, 40.f, 0.f};
// Relative to the screen's root, and shared by the rover and its marker so that both begin at one
// spot.
constexpr sa::Vec3 kRoverStart{0.f, -2.f, 0.f};
// The terrain seen between the balances and the bar; the stones lie within this of its middle.
constexpr sa::Vec2 kTerrainSize{10.8f, 19.2f};
// Less than half the terrain's width of 10.8: 5.4 minus 4.6 keeps stone centres at least 0.8 from
// the side edges.
constexpr float kStoneRadius = 4.6f;

void RegisterTemplates() {
    const char* stones[][2] = {{"RoverStoneA", "arcade_stone_a"}, {"RoverStoneB", "arcade_stone_b"},
                               {"RoverStoneC", "arcade_stone_c"}};
    for (const auto& [name, art] : stones) {
        // Copied into a string the lambda can own; before C++20 a structured binding such as art
        // cannot be captured.
        const std::string sprite = art;
        sa::Templates::Default().Register(name, [sprite](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* stone = w.CreateObject("Stone", parent);
            Sprite(stone, sprite, 2);
            return stone;
        });
    }
    // Drawing order on this screen: terrain 0, marks 1, stones 2, marker 4, rover 6, beacon 7.
    // Marks therefore stay on the ground, under the stones and the rover.
    sa::Templates::Default().Register("RoverWheelMark", [](sa::World& w, sa::GameObject* parent) {
        sa::GameObject* mark = w.CreateObject("Mark", parent);
        Sprite(mark, "arcade_wheelmark", 1);
        return mark;
    });
}

sa::GameObject* BuildRoverUi(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "RoverUi", 30);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* head = MakeRect(safe, "Head", anchor::kTop, {0.f, -440.f}, {1016.f, 190.f});
    AddImage(head, palette::kPanel, "panel", 64.f);
    AddLabel(MakeRect(head, "Title", anchor::kTop, {0.f, -14.f}, {900.f, 80.f}), "Planet rover", type::kHeading,
             palette::kText, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    sa::GameObject* hint = MakeRect(head, "Hint", anchor::kBottom, {0.f, 14.f}, {960.f, 80.f});
    AddLabel(hint, "Tap the ground to drive there.", type::kSmall, palette::kTextSecondary)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    // A soft light under the hint, breathing until the player has found the way.
    sa::GameObject* light = MakeRect(head, "HintLight", anchor::kBottom, {0.f, 18.f}, {700.f, 72.f});
    // The light is created after the hint and would be drawn over it; taking the hint's index
    // moves it behind the text.
    light->SetSiblingIndex(hint->siblingIndex());
    AddImage(light, palette::kPrimary.WithAlpha(0.3f), "ring", 36.f);
    auto* blink = light->AddComponent<game::ImageBlink>();
    blink->min = 10.f;
    blink->max = 90.f;
    blink->speed = 60.f;
    game::PressButton* back =
        MakePressButton(safe, "Back", "Back", anchor::kBottomLeft, {32.f, 264.f}, {240.f, 132.f}, false);
    back->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    back->onClick.AddListener([] { game::DepartmentNavigation::LeaveDepartment(); });
    return canvas;
}

void BuildPlanetRover(sa::World& world) {
    RegisterTemplates();
    sa::GameObject* root = MakeArcadeScreen(world, "PlanetRover", kRoverScreenAt);
    // Positions are relative to the parent, so the whole screen can be moved by changing
    // kRoverScreenAt alone.
    auto place = [&](const char* name, sa::GameObject* parent, sa::Vec3 at) {
        sa::GameObject* o = world.CreateObject(name, parent);
        o->transform().SetLocalPosition(at);
        return o;
    };

    sa::GameObject* terrain = place("Terrain", root, {0.f, 0.f, 0.f});
    Sprite(terrain, "arcade_terrain", 0, 1.f);
    // Covers the whole terrain, so a tap anywhere on it reaches the ground button. The sprite's
    // scale is 1, so the size needs no correction.
    terrain->AddComponent<sa::BoxCollider2D>()->SetSize(kTerrainSize);
    auto* ground = terrain->AddComponent<game::WorldButton>();
    ground->supressOnCameraDragging = false;  // the screen does not pan

    sa::GameObject* stones = place("Stones", root, {0.f, 0.f, 0.f});
    sa::GameObject* marks = place("Marks", root, {0.f, 0.f, 0.f});
    sa::GameObject* marker = place("Marker", root, kRoverStart);
    Sprite(marker, "arcade_marker", 4);

    sa::GameObject* rover = place("Rover", root, kRoverStart);
    Sprite(rover, "arcade_rover", 6, 0.6f);
    auto* body = rover->AddComponent<sa::Rigidbody2D>();
    // Kinematic: the body moves as the code tells it, and forces or contacts do not push it off
    // its way.
    body->SetBodyType(sa::BodyType::Kinematic);
    body->SetGravityScale(0.f);
    sa::GameObject* beacon = place("Beacon", rover, {0.f, -0.9f, 0.f});
    Sprite(beacon, "arcade_beacon", 7, 0.6f);
    auto* colours = beacon->AddComponent<game::RandomSpriteColor>();
    colours->colors = {palette::kPrimary, palette::kMoney, palette::kPopularity, palette::kXp};
    colours->delay = 0.6f;
    // The wheels: marks across the way behind the rover's middle.
    sa::GameObject* wheels = place("Wheels", rover, {0.f, -0.2f, 0.f});
    auto* trail = wheels->AddComponent<game::PEWheelMark>();
    trail->markRes = "RoverWheelMark";
    trail->player = rover->handle();
    // Marks go to a layer under the root, not under the rover, or they would travel along with it.
    trail->markLayer = marks->handle();

    auto* drive = root->AddComponent<game::PEPlayer>();
    drive->player = rover->handle();
    drive->circle = marker->handle();
    drive->terrainWorldButton = sa::Handle<game::WorldButton>(ground);
    // A world position, unlike the local ones above: the screen's y of 40 plus -2 gives 38. It
    // equals where the rover stands, so there is no distance to drive until the first tap.
    drive->target = kRoverScreenAt + kRoverStart;
    auto* engine = root->AddComponent<game::AudioSource>();
    engine->clipName = "sound_rover";
    // The driving component holds the source, so it can tie the sound to the movement.
    drive->driveSound = sa::Handle<game::AudioSource>(engine);

    auto* scatter = root->AddComponent<game::PEProcedural>();
    // These must match the names in RegisterTemplates exactly, as they are looked up as strings.
    scatter->stonesTypes = {"RoverStoneA", "RoverStoneB", "RoverStoneC"};
    scatter->stoneLayer = stones->handle();
    scatter->generationRadius = kStoneRadius;

    AttachArcadeCanvas(root, BuildRoverUi(world));
}

const bool kRegistered = MainSceneParts::Add({"PlanetRover", order::kWorld + 1, BuildPlanetRover});

}  // namespace

}  // namespace scenes
