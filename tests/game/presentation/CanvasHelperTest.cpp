/*
 * Checks that the anchors of a canvas's safe area child match the screen's safe area, first when
 * the canvas is activated and then on the frame after a change. The screen's size and safe area
 * are global, so a guard puts them back when the test ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/visibility/CanvasHelper.h"

namespace game {
namespace {

struct ScreenReset {
    ~ScreenReset() {
        sa::Screen::SetSize(1080, 1920);
        sa::Screen::ClearSafeArea();
    }
};

sa::RectTransform* CanvasWithSafeArea(sa::World& world) {
    sa::GameObject* canvas = world.CreateObject("Canvas");
    // Built inactive, so the helper wakes only once its SafeArea child is in place.
    canvas->SetActive(false);
    canvas->AddComponent<sa::Canvas>();
    auto* area = world.CreateObject("SafeArea", canvas)->AddComponent<sa::RectTransform>();
    canvas->AddComponent<CanvasHelper>();
    canvas->SetActive(true);
    return area;
}

TEST(CanvasHelper, FitsEveryHelpersSafeAreaChildWhenTheSafeAreaChanges) {
    // Declared before the world, so it is destroyed after it.
    ScreenReset reset;
    sa::Screen::SetSize(1080, 1920);
    sa::Screen::SetSafeArea({0.f, 96.f, 1080.f, 1728.f});
    sa::World world;
    sa::RectTransform* first = CanvasWithSafeArea(world);
    sa::RectTransform* second = CanvasWithSafeArea(world);
    // 96 / 1920 = 0.05 and (96 + 1728) / 1920 = 0.95.
    EXPECT_FLOAT_EQ(first->anchorMin().y, 0.05f);  // fitted when created
    EXPECT_FLOAT_EQ(first->anchorMax().y, 0.95f);
    world.Frame(0.02f);

    sa::Screen::SetSafeArea({54.f, 0.f, 972.f, 1920.f});  // a notch moved to the side
    world.Frame(0.02f);
    for (sa::RectTransform* rt : {first, second}) {
        EXPECT_FLOAT_EQ(rt->anchorMin().x, 0.05f);
        EXPECT_FLOAT_EQ(rt->anchorMax().x, 0.95f);
        EXPECT_FLOAT_EQ(rt->anchorMin().y, 0.f);
        EXPECT_FLOAT_EQ(rt->anchorMax().y, 1.f);
    }

    // A wider screen than the canvas's aspect: the canvas sits centred, and the fit follows it.
    sa::Screen::SetSize(2160, 1920);
    // The canvas is 1080 wide and starts at x = 540, so this area spans it from 0 to 1.
    sa::Screen::SetSafeArea({540.f, 0.f, 1080.f, 1920.f});
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(first->anchorMin().x, 0.f);
    EXPECT_FLOAT_EQ(first->anchorMax().x, 1.f);
}

}  // namespace
}  // namespace game
