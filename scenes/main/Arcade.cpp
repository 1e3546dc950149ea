/*
 * Puts the arcade building on the map and builds the menu it opens, a panel with one card per
 * game. The two are separate parts of the main scene, and the building reaches the menu by its
 * path when pressed. A card's Play button hides the menu and opens the game's screen by name
 * through OpenArcadeScreen.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/ArcadeScreen.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// On the map's third row south of the plots, east side.
constexpr sa::Vec3 kArcadeAt{2.6f, -10.3f, 0.f};
constexpr sa::Vec2 kBuildingSize{4.2f, 2.8f};

void BuildArcadeBuilding(sa::World& world) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) return;
    sa::GameObject* arcade = world.CreateObject("Arcade", map);
    arcade->transform().SetPosition(kArcadeAt);
    arcade->transform().SetLocalScale({0.5f, 0.5f, 1.f});  // authored at 2x
    auto* sprite = arcade->AddComponent<sa::SpriteRenderer>();
    sprite->SetSprite("agency_arcade");
    sprite->sortingOrder = 2;
    // Times 2 undoes the scale of 0.5 set above: 8.4 by 5.6 here is 4.2 by 2.8 on the map.
    arcade->AddComponent<sa::BoxCollider2D>()->SetSize({kBuildingSize.x * 2.f, kBuildingSize.y * 2.f});
    // A world button, so that a tutorial's lock holds the arcade as it holds the buildings.
    auto* button = arcade->AddComponent<game::WorldButton>();
    sa::World* w = &world;
    // The menu is looked up at the press, not here, because its part is registered under a
    // different order and may not be built yet. The path must match the names BuildArcadeMenu
    // gives.
    button->onClick.AddListener([w] {
        sa::GameObject* panel = w->FindPath("ArcadeMenu/SafeArea/Panel");
        if (!panel) return;
        panel->SetActive(true);
        panel->GetComponent<sa::Animator>()->SetTrigger("Open");
    });
}

// One game of the menu: a card with its name and what it is, and the press button that opens it.
void AddGame(sa::GameObject* panel, const std::string& name, float y, const std::string& title,
             const std::string& about, const std::string& icon, const std::string& screen) {
    sa::GameObject* card = MakeRect(panel, name, anchor::kTop, {0.f, y}, {920.f, 300.f});
    AddImage(card, sa::Color::Hex(0x2E3D7A, 0.9f), "panel", 64.f);
    AddImage(MakeRect(card, "Icon", anchor::kLeft, {28.f, 0.f}, {180.f, 180.f}), sa::Color::White(), icon);
    AddLabel(MakeRect(card, "Title", anchor::kTopLeft, {236.f, -22.f}, {650.f, 70.f}), title, type::kBody,
             palette::kPrimary, true, sa::UiAlign::MiddleLeft)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    AddLabel(MakeRect(card, "About", anchor::kTopLeft, {236.f, -92.f}, {650.f, 100.f}), about, type::kSmall,
             palette::kTextSecondary, false, sa::UiAlign::UpperLeft)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    game::PressButton* play =
        MakePressButton(card, "Play", "Play", anchor::kBottomRight, {-28.f, 22.f}, {300.f, 132.f});
    play->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    sa::Handle<sa::GameObject> panelRef(panel);
    // The screen's name is copied into the listener, since the string behind the reference
    // parameter may not last beyond this call. The menu is hidden first, so that it does not stay
    // over the game.
    play->onClick.AddListener([panelRef, screen] {
        sa::GameObject* p = panelRef.get();
        if (!p) return;
        p->SetActive(false);
        OpenArcadeScreen(p->world(), screen);
    });
}

void BuildArcadeMenu(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "ArcadeMenu", 50);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kCenter, {0.f, -40.f}, {1016.f, 1000.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Arcade", type::kHeading,
             palette::kText, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    // The last argument must be the exact name of the screen's root object, because
    // OpenArcadeScreen searches by it and does nothing when there is none.
    AddGame(panel, "Gallery", -140.f, "Asteroid gallery",
            "Fire at the asteroids that cross the sky: every hit pays money.", "arcade_asteroid",
            "AsteroidGallery");
    // The first card ends at -140 - 300 = -440, so this one leaves a gap of 30 and ends at -770.
    // The Close button begins at -(1000 - 40 - 132) = -828, so a third card would need a taller
    // panel.
    AddGame(panel, "Rover", -470.f, "Planet rover", "Tap the ground and drive the rover over a far planet.",
            "arcade_rover", "PlanetRover");

    MakePanelClose(panel, anchor::kBottom, {0.f, 40.f}, {360.f, 132.f});
    panel->SetActive(false);
    GuardPanel(panel, "ArcadeMenu");
}

// The second part is added only if the first Add gives true; initializing the constant is what
// makes the calls run.
const bool kRegistered = MainSceneParts::Add({"ArcadeBuilding", order::kWorld + 1, BuildArcadeBuilding}) &&
                         MainSceneParts::Add({"ArcadeMenu", order::kPanels, BuildArcadeMenu});

}  // namespace

}  // namespace scenes
