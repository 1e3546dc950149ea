#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FullBleed.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiScene.h"

namespace sa::test {
namespace {

using RectTransformTest = UiScene;

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndStretchOnTheReferenceScreen) {
    // A 400 x 600 panel centred at (540, 960) holds the children below.
    GameObject* panel = Box("Panel", {540.f, 960.f}, {400.f, 600.f});
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pos, size, pivot;
        Rect want;  // screen pixels at scale 1
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {100.f, 50.f},
         {0.5f, 0.5f},
         {490.f, 935.f, 100.f, 50.f}},
        {"top-left corner",
         {0.f, 1.f},
         {0.f, 1.f},
         {10.f, -10.f},
         {100.f, 50.f},
         {0.f, 1.f},
         {350.f, 1200.f, 100.f, 50.f}},
        {"stretched",
         {0.f, 0.f},
         {1.f, 1.f},
         {0.f, 0.f},
         {0.f, 0.f},
         {0.5f, 0.5f},
         {340.f, 660.f, 400.f, 600.f}},
        {"stretched with margins",
         {0.f, 0.f},
         {1.f, 1.f},
         {0.f, 0.f},
         {-40.f, -20.f},
         {0.5f, 0.5f},
         {360.f, 670.f, 360.f, 580.f}},
        {"bottom strip",
         {0.f, 0.f},
         {1.f, 0.f},
         {0.f, 30.f},
         {0.f, 60.f},
         {0.5f, 0.5f},
         {340.f, 660.f, 400.f, 60.f}},
    };
    for (const auto& c : cases) {
        GameObject* o = world.CreateObject(c.name, panel);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetAnchoredPosition(c.pos);
        rt->SetSizeDelta(c.size);
        rt->SetPivot(c.pivot);
        ExpectRect(rt->ScreenRect(), c.want, c.name);
    }
    // An object without a box sits at its parent's pivot, zero-sized; its children anchor there.
    GameObject* bare = world.CreateObject("Bare", panel);
    GameObject* inner = Box("Inner", {0.f, 0.f}, {20.f, 20.f}, bare);
    ExpectRect(inner->GetComponent<RectTransform>()->ScreenRect(), {530.f, 950.f, 20.f, 20.f},
               "under a bare object");
    // A scaled parent (an animator's pop) scales its children about its pivot.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {440.f, 810.f, 200.f, 300.f},
               "scaled panel");
    ExpectRect(inner->GetComponent<RectTransform>()->ScreenRect(), {535.f, 955.f, 10.f, 10.f},
               "child of scaled panel");
}

// Tall phones get a taller column reaching the screen's edges; wide screens a centred column.
TEST_F(RectTransformTest, CanvasScalesToOtherScreensKeepingAspect) {
    GameObject* topRight = Box("TopRight", {0.f, 0.f}, {100.f, 100.f});
    auto* rt = topRight->GetComponent<RectTransform>();
    rt->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    rt->SetPivot({1.f, 1.f});
    struct Case {
        int w, h;
        float scale;
        Rect canvasPx, boxPx;
    } cases[] = {
        {540, 960, 0.5f, {0.f, 0.f, 540.f, 960.f}, {490.f, 910.f, 50.f, 50.f}},
        {1080, 2340, 1.f, {0.f, 0.f, 1080.f, 2340.f}, {980.f, 2240.f, 100.f, 100.f}},     // tall phone
        {1440, 1920, 1.f, {180.f, 0.f, 1080.f, 1920.f}, {1160.f, 1820.f, 100.f, 100.f}},  // tablet
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << what;
        ExpectRect(canvas->pixelRect(), c.canvasPx, what);
        ExpectRect(rt->ScreenRect(), c.boxPx, what);
    }
}

TEST_F(RectTransformTest, SafeAreaFollowsTheDeviceSafeRectangle) {
    Screen::SetSize(540, 960);
    GameObject* safe = world.CreateObject("SafeArea", canvasObj);
    safe->AddComponent<SafeArea>();
    auto* rt = safe->GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchorMin(), Vec2(0.f, 0.f));
    EXPECT_EQ(rt->anchorMax(), Vec2(1.f, 1.f));

    Screen::SetSafeArea({0.f, 48.f, 540.f, 864.f});  // a notch on top and a home bar below
    Frame();
    EXPECT_NEAR(rt->anchorMin().y, 0.05f, 1e-6f);
    EXPECT_NEAR(rt->anchorMax().y, 0.95f, 1e-6f);
    ExpectRect(rt->ScreenRect(), {0.f, 48.f, 540.f, 864.f}, "fitted");
    Screen::ClearSafeArea();
}

// A phone turned or a notch moved: every canvas's safe area follows on the next frame, and a screen
// that grows wider than the column keeps the fit inside the centred column.
TEST_F(RectTransformTest, SafeAreaRefitsEveryCanvasWhenTheSafeAreaOrScreenChanges) {
    Screen::SetSafeArea({0.f, 96.f, 1080.f, 1728.f});
    GameObject* secondCanvas = world.CreateObject("Canvas2");
    secondCanvas->AddComponent<Canvas>();
    std::vector<RectTransform*> safes;
    for (GameObject* c : {canvasObj, secondCanvas}) {
        GameObject* safe = world.CreateObject("SafeArea", c);
        safe->AddComponent<SafeArea>();
        safes.push_back(safe->GetComponent<RectTransform>());
    }
    Frame();
    for (RectTransform* rt : safes) ExpectRect(rt->ScreenRect(), {0.f, 96.f, 1080.f, 1728.f}, "notch on top");

    Screen::SetSafeArea({54.f, 0.f, 972.f, 1920.f});  // the notch moved to the side
    Frame();
    for (RectTransform* rt : safes) {
        EXPECT_NEAR(rt->anchorMin().x, 0.05f, 1e-6f);
        EXPECT_NEAR(rt->anchorMax().x, 0.95f, 1e-6f);
        ExpectRect(rt->ScreenRect(), {54.f, 0.f, 972.f, 1920.f}, "notch on the side");
    }

    Screen::SetSize(2160, 1920);  // wider than the column: the canvas sits centred
    Screen::SetSafeArea({540.f, 0.f, 1080.f, 1920.f});
    Frame();
    for (RectTransform* rt : safes) ExpectRect(rt->ScreenRect(), {540.f, 0.f, 1080.f, 1920.f}, "in the column");
    Screen::ClearSafeArea();
}

// On a wide screen the safe area stops at the column, and a full-bleed layer under a panel still
// covers the whole window.
TEST_F(RectTransformTest, WideScreenKeepsTheInterfaceInTheColumnAndBackdropsFullBleed) {
    Screen::SetSize(1440, 1920);
    Screen::SetSafeArea({40.f, 0.f, 1360.f, 1880.f});  // rounded corners on the sides, a bar on top
    GameObject* safe = world.CreateObject("SafeArea", canvasObj);
    safe->AddComponent<SafeArea>();
    GameObject* panel = Box("Panel", {540.f, 960.f}, {400.f, 600.f});
    GameObject* backdrop = world.CreateObject("Backdrop", panel);
    backdrop->AddComponent<FullBleed>();
    Frame();
    ExpectRect(safe->GetComponent<RectTransform>()->ScreenRect(), {180.f, 0.f, 1080.f, 1880.f}, "safe in column");
    ExpectRect(backdrop->GetComponent<RectTransform>()->ScreenRect(), {0.f, 0.f, 1440.f, 1920.f}, "full bleed");
    Screen::ClearSafeArea();
}

}  // namespace
}  // namespace sa::test
