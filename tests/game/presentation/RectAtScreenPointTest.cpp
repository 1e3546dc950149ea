#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/visibility/RectAtScreenPoint.h"

namespace game {
namespace {

// A 120-pixel ring in a view inset 100 and 200 pixels from the sides of a 1080 x 1920 screen.
TEST(RectAtScreenPoint, DrawsItsBoxAtItsPointWholeInsideTheViewAndNothingOffTheScreen) {
    sa::Screen::SetSize(1080, 1920);
    sa::World world;
    sa::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<sa::Canvas>();
    sa::GameObject* view = world.CreateObject("View", canvas);
    auto* viewRect = view->AddComponent<sa::RectTransform>();
    viewRect->Stretch();
    viewRect->SetSizeDelta({-200.f, -400.f});
    sa::GameObject* ring = world.CreateObject("Ring", view);
    auto* rect = ring->AddComponent<sa::RectTransform>();
    rect->SetSizeDelta({120.f, 120.f});
    auto* image = ring->AddComponent<sa::Image>();
    ring->AddComponent<RectAtScreenPoint>();

    const struct {
        sa::Vec3 point;
        sa::Vec2 centre;
        bool drawn;
    } cases[] = {
        {{540.f, 960.f, 0.f}, {540.f, 960.f}, true},      // inside: where it stands
        {{1080.f, 1920.f, 0.f}, {920.f, 1660.f}, true},   // the screen's corner: whole in the view's
        {{130.f, 900.f, 0.f}, {160.f, 900.f}, true},      // half out of the view: pushed in
        {{-100.f, -100.f, 0.f}, {-100.f, -100.f}, false}, // sent away: left there, undrawn
        {{600.f, 700.f, 0.f}, {600.f, 700.f}, true},      // back: drawn again
    };
    for (const auto& c : cases) {
        ring->transform().SetPosition(c.point);
        world.Frame(0.016f);
        const sa::Rect r = rect->ScreenRect();
        EXPECT_NEAR(r.center().x, c.centre.x, 0.01f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(r.center().y, c.centre.y, 0.01f) << c.point.x << "," << c.point.y;
        EXPECT_EQ(image->enabled(), c.drawn) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace game
