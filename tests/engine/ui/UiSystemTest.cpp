#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiScene.h"

namespace sa::test {
namespace {

using UiSystemTest = UiScene;

// Pixel at screen coordinates with a bottom-left origin.
Color32 At(const Picture& p, int x, int yUp) {
    return p.GetPixel(x, p.Height() - 1 - yUp);
}

TEST_F(UiSystemTest, DrawsCanvasesInOrderWithGroupAlphaAndListClips) {
    Screen::SetSize(108, 192);  // scale 0.1
    auto renderer = Renderer::CreateHeadless(108, 192);
    ASSERT_TRUE(renderer);
    renderer->Clear(Color::Black());

    // A red square, covered on its right half by a higher canvas's blue one.
    Box("Red", {300.f, 300.f}, {400.f, 400.f})->AddComponent<Image>(Color(1.f, 0.f, 0.f));
    GameObject* top = world.CreateObject("Top");
    top->AddComponent<Canvas>()->SetSortingOrder(1);
    Box("Blue", {500.f, 300.f}, {200.f, 400.f}, top)->AddComponent<Image>(Color(0.f, 0.f, 1.f));
    // A half-faded green square.
    GameObject* faded = Box("Faded", {800.f, 1500.f}, {200.f, 200.f});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    faded->AddComponent<Image>(Color(0.f, 1.f, 0.f));
    // A list window at y 1000..1200 whose white content reaches far below it.
    GameObject* view = Box("List", {540.f, 1100.f}, {400.f, 200.f});
    view->AddComponent<ScrollList>();
    Box("Content", {200.f, 100.f}, {400.f, 1000.f}, view)->AddComponent<Image>();

    UiSystem ui;
    ui.Draw(world, *renderer);
    const Picture p = renderer->ReadPixels();
    EXPECT_EQ(At(p, 20, 30), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(p, 45, 30), (Color32{0, 0, 255, 255}));
    const Color32 g = At(p, 80, 150);
    EXPECT_NEAR(g.g, 128, 2);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(At(p, 54, 110), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(p, 54, 90), (Color32{0, 0, 0, 255})) << "content outside the list window is clipped";
}

}  // namespace
}  // namespace sa::test
