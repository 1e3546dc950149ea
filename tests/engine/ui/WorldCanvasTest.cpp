#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiScene.h"

namespace sa::test {
namespace {

// A layer that sits in the world: it is drawn and hit where the camera sees its place, at the
// camera's zoom, and follows the camera as it pans.
class WorldCanvasTest : public UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        Screen::SetSize(108, 192);
        cameraObj = world.CreateObject("MainCamera");
        cameraObj->SetTag("MainCamera");
        camera = cameraObj->AddComponent<Camera>();
        camera->orthographicSize = 4.f;  // 24 pixels a unit on the 192-pixel screen
        // A world canvas of 200 x 100 canvas units at (1, -2), a hundredth of a unit each: 2 x 1 units.
        layer = world.CreateObject("Names");
        layer->AddComponent<RectTransform>()->SetSizeDelta({200.f, 100.f});
        layer->AddComponent<Canvas>()->SetMode(Canvas::Mode::WorldSpace);
        layer->transform().SetPosition({1.f, -2.f, 0.f});
        layer->transform().SetLocalScale({0.01f, 0.01f, 1.f});
        // Its left half: a red patch that takes touches; its right half a green one that lets them by.
        GameObject* left = world.CreateObject("Left", layer);
        auto* rt = left->AddComponent<RectTransform>();
        rt->SetAnchors({0.f, 0.f}, {0.5f, 1.f});
        rt->SetSizeDelta({0.f, 0.f});
        left->AddComponent<Image>(Color(1.f, 0.f, 0.f))->SetRaycastTarget(true);
        right = world.CreateObject("Right", layer);
        rt = right->AddComponent<RectTransform>();
        rt->SetAnchors({0.5f, 0.f}, {1.f, 1.f});
        rt->SetSizeDelta({0.f, 0.f});
        right->AddComponent<Image>(Color(0.f, 1.f, 0.f))->SetRaycastTarget(false);
    }

    // Pixel at screen coordinates with a bottom-left origin.
    static Color32 At(const Picture& p, int x, int yUp) { return p.GetPixel(x, p.Height() - 1 - yUp); }

    Picture Draw() {
        auto renderer = Renderer::CreateHeadless(108, 192);
        EXPECT_TRUE(renderer);
        renderer->Clear(Color::Black());
        UiSystem ui;
        ui.Draw(world, *renderer);
        return renderer->ReadPixels();
    }

    GameObject* cameraObj = nullptr;
    Camera* camera = nullptr;
    GameObject* layer = nullptr;
    GameObject* right = nullptr;
};

TEST_F(WorldCanvasTest, DrawsAndHitsWhereTheCameraSeesItsPlace) {
    // Camera at the origin: the layer spans x 0..2, y -2.5..-1.5 world units, that is screen pixels
    // 54..102 across and 36..60 up.
    Picture p = Draw();
    EXPECT_EQ(At(p, 60, 48), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(p, 96, 48), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(p, 50, 48), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(p, 60, 64), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(UiTree::Raycast(world, {60.f, 48.f}), world.FindPath("Names/Left"));
    EXPECT_EQ(UiTree::Raycast(world, {96.f, 48.f}), nullptr) << "a patch that is no raycast target takes no touch";
    EXPECT_EQ(UiTree::Raycast(world, {60.f, 64.f}), nullptr);

    // Panned one unit right and zoomed in twice (48 pixels a unit): the red half spans pixels 6..54
    // across, the green one 54..102, both -24..24 up (the lower half off the screen).
    cameraObj->transform().SetPosition({1.f, 0.f, -10.f});
    camera->orthographicSize = 2.f;
    p = Draw();
    EXPECT_EQ(At(p, 30, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(p, 80, 10), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(p, 3, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(UiTree::Raycast(world, {30.f, 10.f}), world.FindPath("Names/Left"));
    EXPECT_EQ(UiTree::Raycast(world, {3.f, 10.f}), nullptr);

    // A screen-space canvas of a higher order covers it and takes the touch first.
    Box("Cover", {540.f, 960.f}, {1080.f, 1920.f})->AddComponent<Image>(Color(0.f, 0.f, 1.f))->SetRaycastTarget(true);
    canvas->SetSortingOrder(1);
    p = Draw();
    EXPECT_EQ(At(p, 30, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(UiTree::Raycast(world, {30.f, 10.f}), world.FindPath("Canvas/Cover"));
}

TEST_F(WorldCanvasTest, WithoutACameraItIsNeitherDrawnNorHit) {
    world.Destroy(cameraObj);
    Frame();
    const Picture p = Draw();
    EXPECT_EQ(At(p, 60, 48), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(UiTree::Raycast(world, {60.f, 48.f}), nullptr);
}

}  // namespace
}  // namespace sa::test
