#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/presentation/PresentationKeys.h"
#include "game/core/store/Player.h"
#include "game/presentation/CameraRigFixture.h"
#include "game/presentation/camera/CameraSwipeConfig.h"
#include "scenes/build/UiBuilder.h"

namespace game {
namespace {

using CameraSwipeTest = test::CameraRigFixture;

TEST_F(CameraSwipeTest, DragStepsPanWithinTheBoundsAxisByAxis) {
    // Default speed 0.4 of 10: a step of 25 pixels is one world unit; the world follows the finger.
    struct Case {
        const char* name;
        sa::Vec3 from;
        sa::Vec2 step;
        sa::Vec3 heading;
    };
    const Case cases[] = {
        {"25 px right moves the camera left", {0.f, -1.f, -10.f}, {25.f, 0.f}, {-1.f, -1.f, -10.f}},
        {"25 px up moves it down", {0.f, -1.f, -10.f}, {0.f, 25.f}, {0.f, -2.f, -10.f}},
        {"x stops at its bound, y still moves", {0.f, -1.f, -10.f}, {-200.f, 12.5f}, {2.f, -1.5f, -10.f}},
        {"y stops at its bound, x still moves", {1.f, -1.f, -10.f}, {50.f, -100.f}, {-1.f, 0.f, -10.f}},
        {"a camera outside is brought in", {5.f, 3.f, -10.f}, {0.f, 0.f}, {2.f, 0.f, -10.f}},
    };
    for (const Case& c : cases) {
        PutCamera(c.from);
        swipe->Drag(c.step);
        EXPECT_EQ(swipe->newPos, c.heading) << c.name;
        EXPECT_TRUE(swipe->isDragging) << c.name;
        swipe->Release();
        EXPECT_FALSE(swipe->isDragging) << c.name;
        Frames(200);
        EXPECT_NEAR(CamPos().x, c.heading.x, 1e-4f) << c.name;
        EXPECT_NEAR(CamPos().y, c.heading.y, 1e-4f) << c.name;
    }
}

TEST_F(CameraSwipeTest, FollowsAFixedFractionAndReadsTheStoredSpeed) {
    cam->gameObject().RemoveComponentImmediate(focus);  // the swipe's own pace alone
    swipe->Drag({-25.f, 0.f});                          // heading x = 1
    world->Frame(0.1f);                                 // 0.6 of the way
    EXPECT_NEAR(CamPos().x, 0.6f, 1e-6f);
    world->Frame(1.f);  // a long frame lands, never overshoots
    EXPECT_EQ(CamPos().x, 1.f);

    Player::Set(PresentationKeys::kCameraSpeed, 0.8f);  // twice as fast: 12.5 px a unit
    world->Frame(0.f);
    EXPECT_EQ(swipe->sensibility, 0.8f);
    swipe->Drag({25.f, 0.f});
    EXPECT_EQ(swipe->newPos.x, -1.f);

    Player::Set(PresentationKeys::kCameraSpeed, 0.f);
    swipe->maximumSensibility = 0.f;
    world->Frame(0.f);
    swipe->Drag({25.f, 25.f});  // no speed at all: the camera stays a number
    EXPECT_EQ(swipe->newPos.x, CamPos().x);
    EXPECT_EQ(swipe->newPos.y, CamPos().y);
}

TEST_F(CameraSwipeTest, PausedIgnoresDragsAndStandsStill) {
    cam->gameObject().RemoveComponentImmediate(focus);
    swipe->Drag({-25.f, 0.f});
    swipe->Release();
    swipe->pause = true;
    swipe->Drag({-50.f, 0.f});
    EXPECT_FALSE(swipe->isDragging);
    EXPECT_EQ(swipe->newPos.x, 1.f);
    world->Frame(0.1f);
    EXPECT_EQ(CamPos().x, 0.f);
}

TEST_F(CameraSwipeTest, ResetClampsWhereTheCameraIsWithoutTheLastStep) {
    swipe->Drag({-25.f, 0.f});  // a step that must not be taken again
    cam->transform().SetPosition({1.5f, -3.f, -10.f});
    swipe->Reset();
    EXPECT_EQ(CamPos(), sa::Vec3(1.5f, -2.f, -10.f));
    EXPECT_EQ(swipe->newPos, CamPos());
}

TEST_F(CameraSwipeTest, AScreenWithADefaultPositionPutsTheCameraExactlyThere) {
    swipe->Drag({-25.f, 0.f});
    Frames(50);
    sa::GameObject* screen = world->CreateObject("Town");
    screen->SetActive(false);
    auto* config = screen->AddComponent<CameraSwipeConfig>();
    config->useDefaultPos = true;
    config->defaultPos = {0.5f, -1.5f, -10.f};
    config->defaultZoom = 7.f;
    config->minX = -3.f;
    config->maxX = 3.f;
    config->minY = -4.f;
    config->maxY = 1.f;

    screen->SetActive(true);
    EXPECT_EQ(CamPos(), config->defaultPos);
    EXPECT_EQ(cam->orthographicSize, 7.f);
    EXPECT_EQ(swipe->maxX, 3.f);
    Frames(10);  // the resets of the first tenth of a second, and the focus flying "back"
    EXPECT_EQ(CamPos(), config->defaultPos);
    EXPECT_EQ(cam->orthographicSize, 7.f);
    EXPECT_FALSE(config->reset);

    // Bounds and speeds follow the config every frame.
    config->overwriteSensibilitySetting = true;
    config->sensibility = 2.f;
    config->minY = -1.f;
    world->Frame(0.f);
    EXPECT_EQ(swipe->sensibility, 2.f);
    EXPECT_EQ(swipe->minY, -1.f);
    EXPECT_EQ(focus->defaultZoom, 7.f);
}

TEST_F(CameraSwipeTest, WorldDragsFromMouseOrTouchPanTheSameOnAnyScreen) {
    sa::EventSystem::Ensure(*world);
    sa::GameObject* canvas = scenes::MakeCanvas(*world, "HUD", 0);
    scenes::AddImage(scenes::MakeRect(canvas, "Bar", scenes::anchor::kBottom, {0.f, 100.f}, {1080.f, 200.f}),
                     scenes::palette::kPanel);
    world->Frame(0.f);

    struct Case {
        int w, h;
        sa::Vec2 from;
        float dx;     // screen pixels
        float headX;  // where the camera heads
    };
    const Case cases[] = {
        {1080, 1920, {540.f, 1200.f}, 25.f, -1.f},
        {540, 960, {270.f, 600.f}, 12.5f, -1.f},  // half the pixels, the same distance on glass
        {1080, 1920, {540.f, 100.f}, 25.f, 0.f},  // starts on the bar: not the world's drag
    };
    for (const Case& c : cases) {
        sa::Screen::SetSize(c.w, c.h);
        PutCamera({0.f, 0.f, -10.f});
        sa::Input& in = sa::Input::Get();
        in.Press(0, c.from);
        world->Frame(0.f);
        in.BeginFrame();
        in.Move(0, c.from + sa::Vec2{c.dx, 0.f});
        world->Frame(0.f);
        in.BeginFrame();
        EXPECT_EQ(swipe->newPos.x, c.headX) << c.w << "x" << c.h;
        in.Release(0, c.from + sa::Vec2{c.dx, 0.f});
        world->Frame(0.f);
        in.BeginFrame();
        EXPECT_FALSE(swipe->isDragging);
    }
}

}  // namespace
}  // namespace game
