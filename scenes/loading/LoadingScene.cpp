#include "scenes/loading/LoadingScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/FullBleed.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CoreKeys.h"
#include "game/core/startup/AsyncLoadScene.h"
#include "game/core/store/Player.h"
#include "game/presentation/effects/TextBlink.h"
#include "game/presentation/panels/Opt_CompDisableOnStart.h"
#include "game/presentation/visibility/PLAutoScroll.h"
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

    // The agency's rocket glides in from the left and parks under the line; its glide is needed only
    // in the first second, so it is switched off then. With calm motion it is simply there.
    constexpr float kParkedY = -190.f, kGlideSeconds = 1.f, kGlideSpeed = 720.f;
    const bool calm = game::Player::IsUnlocked(game::CoreKeys::kReducedMotion);
    // The switch-off lands a frame or two after the second (its timer counts from its own first frame).
    const float distance = kGlideSpeed * (kGlideSeconds + 2.f / 60.f);
    sa::GameObject* rocket =
        MakeRect(canvas, "Rocket", anchor::kCenter, {calm ? 0.f : -distance, kParkedY}, {180.f, 80.f});
    AddImage(rocket, sa::Color::White(), "loading_rocket")->SetRaycastTarget(false);
    if (!calm) {
        auto* glide = rocket->AddComponent<game::PLAutoScroll>();
        glide->speed = kGlideSpeed;
        auto* park = rocket->AddComponent<game::Opt_CompDisableOnStart>();
        park->components = {sa::Handle<sa::Component>(glide)};
        park->delay = kGlideSeconds;
        park->destroy = true;
    }

    world.CreateObject("Loader")->AddComponent<game::AsyncLoadScene>();
}

}  // namespace scenes
