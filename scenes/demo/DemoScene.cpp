/*
 * Builds a minimal scene through the shared UI builders: a camera, then a canvas with a background
 * and a panel holding a title, a counter and a button. Each click raises a count and rewrites the
 * counter's text.
 */
#include "scenes/demo/DemoScene.h"

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "scenes/build/UiBuilder.h"

namespace scenes {

void BuildDemoScene(sa::World& world) {
    sa::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<sa::Camera>();

    sa::GameObject* canvas = MakeCanvas(world, "Canvas", 0);
    AddImage(MakeFill(canvas, "Background"), sa::Color::White(), "bg_space");
    sa::GameObject* panel = MakeRect(canvas, "Panel", anchor::kCenter, {0.f, 0.f}, {900.f, 700.f});
    AddPanel(panel);
    AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -60.f}, {800.f, 100.f}), "Engine check", type::kHeading,
             palette::kText, true);
    sa::Label* counter = AddLabel(MakeRect(panel, "Counter", anchor::kCenter, {0.f, 40.f}, {800.f, 100.f}),
                                  "Taps: 0", type::kHud, palette::kMoney, true);
    sa::Button* button =
        MakeButton(panel, "TapButton", "Tap me", anchor::kBottom, {0.f, 80.f}, {420.f, 132.f});
    // The listener outlives this function, so it shares ownership of the count and reaches the
    // label by handle; if the label is gone, taps are still counted but nothing is drawn.
    auto taps = std::make_shared<int>(0);
    sa::Handle<sa::Label> label(counter);
    button->onClick.AddListener([taps, label] {
        ++*taps;
        if (label) label->SetText("Taps: " + std::to_string(*taps));
    });
}

}  // namespace scenes
