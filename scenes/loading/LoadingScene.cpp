#include "scenes/loading/LoadingScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/FullBleed.h"
#include "game/core/startup/AsyncLoadScene.h"
#include "game/presentation/effects/TextBlink.h"
#include "scenes/build/UiBuilder.h"

namespace scenes {

void BuildLoadingScene(sa::World& world) {
    sa::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<sa::Camera>();

    sa::GameObject* canvas = MakeCanvas(world, "LoadingCanvas", 0);
    sa::GameObject* background = MakeFill(canvas, "Background");
    background->AddComponent<sa::FullBleed>();
    AddImage(background, sa::Color::White(), "bg_space");
    sa::GameObject* title = MakeRect(canvas, "Title", anchor::kCenter, {0.f, 120.f}, {900.f, 120.f});
    AddLabel(title, "Space Agency", type::kHeading * 1.4f, palette::kText, true);
    sa::GameObject* line = MakeRect(canvas, "Status", anchor::kCenter, {0.f, -40.f}, {900.f, 80.f});
    AddLabel(line, "Loading...", type::kBody, palette::kTextSecondary);
    // The line breathes while the game loads behind it.
    auto* blink = line->AddComponent<game::TextBlink>();
    blink->min = 90.f;
    blink->speed = 240.f;

    world.CreateObject("Loader")->AddComponent<game::AsyncLoadScene>();
}

}  // namespace scenes
