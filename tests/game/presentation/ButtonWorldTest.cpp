/*
 * Checks how taps on the screen reach buttons standing in the world, and what holds them back:
 * locks, camera drags and hidden objects. Tap turns a world point into a screen point through the
 * main camera, feeds a press and a release into the shared input, and steps the world so that the
 * tap surface can pass the click on. Building makes the buttons and counts their clicks. Tests run
 * a frame after building, before they tap or lock anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/presentation/camera/CameraSwipe.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/buttons/WorldButtonInput.h"
#include "tests/engine/world2d/World2dScene.h"

namespace game::test {
namespace {

// A camera at the origin showing 10 units of height on a 1080 x 1920 screen, the event system and
// the game's tap surface.
class ButtonWorldTest : public sa::test::World2dScene {
  protected:
    void SetUp() override {
        World2dScene::SetUp();
        sa::Screen::SetSize(1080, 1920);
        // Input is one shared object, so touches left by an earlier test are dropped before the
        // scene is built.
        sa::Input::Get().Clear();
        sa::GameObject* cam = world.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0.f, 0.f, -10.f});
        // The size is half the visible height: 5 gives 10 units over 1920 pixels, or 192 pixels
        // per unit.
        cam->AddComponent<sa::Camera>()->orthographicSize = 5.f;
        world.CreateObject("EventSystem")->AddComponent<sa::EventSystem>();
        world.CreateObject("Canvas")->AddComponent<sa::Canvas>();
        world.CreateObject("Taps")->AddComponent<WorldButtonInput>();
    }
    // The scene's camera swipe, held still so the test says when it drags.
    CameraSwipe* Swipe() {
        // Made on first use, so a test that never asks for it runs with no camera swipe at all.
        // Later calls return the same one.
        if (!swipe_) {
            swipe_ = world.CreateObject("Swipe")->AddComponent<CameraSwipe>();
            swipe_->SetEnabled(false);
        }
        return swipe_;
    }
    CameraSwipe* swipe_ = nullptr;

    void TearDown() override {
        sa::Input::Get().Clear();
        World2dScene::TearDown();
    }

    // The box is 2 by 2 around the given point, so a button at (1, 1) takes taps from 0 to 2 on
    // both axes. The counter is held by reference and must outlive any tap on the button.
    WorldButton* Building(const char* name, sa::Vec3 at, int& clicks) {
        sa::GameObject* o = world.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<sa::BoxCollider2D>()->SetSize({2.f, 2.f});
        o->AddComponent<sa::SpriteRenderer>();
        auto* b = o->AddComponent<WorldButton>();
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // BeginFrame comes after the world's frame, so a press or release fed in beforehand is still
    // fresh when the world reads it. The other order would lose it.
    void Frame() {
        world.Frame(kStep);
        sa::Input::Get().BeginFrame();
    }
    // Press and release get a frame each, at the same pixel, so the world sees the finger go down
    // and then lift without moving. It needs a main camera to convert the point.
    void Tap(sa::Vec2 worldPoint) {
        const sa::Vec2 p = sa::Camera::Main()->WorldToScreen(sa::Vec3(worldPoint)).xy();
        sa::Input::Get().Press(0, p);
        Frame();
        sa::Input::Get().Release(0, p);
        Frame();
    }
};

TEST_F(ButtonWorldTest, TapsReachInteractableButtonsAndRecordWhereTheyLanded) {
    int hq = 0;
    Building("HQ", {1.f, 1.f, 0.f}, hq);
    Frame();

    // Off the button's centre at (1, 1), so the checks can tell the recorded tap point from the
    // button's position.
    Tap({1.5f, 0.5f});
    EXPECT_EQ(hq, 1);
    EXPECT_NEAR(WorldButtonInput::lastWorldClickButton.x, 1.5f, 1e-3f);
    EXPECT_NEAR(WorldButtonInput::lastWorldClickButton.y, 0.5f, 1e-3f);

    Tap({-3.f, -3.f});  // empty ground: only the tap point is kept
    EXPECT_EQ(hq, 1);
    EXPECT_NEAR(WorldButtonInput::lastWorldClick.x, -3.f, 1e-3f);
    EXPECT_NEAR(WorldButtonInput::lastWorldClickButton.x, 1.5f, 1e-3f);

    Swipe()->isDragging = true;
    Tap({1.f, 1.f});  // the camera is being dragged: the tap was a drag
    EXPECT_EQ(hq, 1);
    Swipe()->isDragging = false;
    Tap({1.f, 1.f});
    EXPECT_EQ(hq, 2);
}

// World objects that take taps themselves (buildings, plots, power modules) ask their world button.
TEST_F(ButtonWorldTest, ObjectsTakingTheirOwnTapsFollowTheirButtonsLockAndDrag) {
    int clicks = 0;
    WorldButton* b = Building("Module", {0.f, 0.f, 0.f}, clicks);
    sa::GameObject* bare = world.CreateObject("Bare");
    Frame();
    EXPECT_TRUE(WorldButton::TapAllowed(b->gameObject()));
    // An object with no world button has nothing to lock it, so its taps are allowed.
    EXPECT_TRUE(WorldButton::TapAllowed(*bare));
    // An empty list spares no button, so this locks the module.
    WorldButton::DisableAllExcept({});
    EXPECT_FALSE(WorldButton::TapAllowed(b->gameObject()));
    WorldButton::EnableAll();
    Swipe()->isDragging = true;
    EXPECT_FALSE(WorldButton::TapAllowed(b->gameObject()));
    // The drag is still on; clearing this flag alone lets the tap through again.
    b->supressOnCameraDragging = false;
    EXPECT_TRUE(WorldButton::TapAllowed(b->gameObject()));
}

TEST_F(ButtonWorldTest, DraggingOnlyBlocksButtonsThatAskForIt) {
    int map = 0;
    WorldButton* b = Building("Map", {0.f, 0.f, 0.f}, map);
    b->supressOnCameraDragging = false;
    Frame();
    Swipe()->isDragging = true;
    // The same drag would swallow this tap if the flag had kept its default, as the HQ test shows.
    Tap({0.f, 0.f});
    EXPECT_EQ(map, 1);
}

TEST_F(ButtonWorldTest, DisableAllExceptSparesTheChosenAndHiddenAndEnableAllRestores) {
    int a = 0, b = 0, c = 0;
    WorldButton* keep = Building("Keep", {-2.f, 0.f, 0.f}, a);
    WorldButton* lock = Building("Lock", {2.f, 0.f, 0.f}, b);
    WorldButton* hidden = Building("Hidden", {0.f, 3.f, 0.f}, c);
    Frame();
    // Hidden only after a frame, so the button is already listed. The lock passes over it because
    // its object is inactive, and its flag stays as it was.
    hidden->gameObject().SetActive(false);

    WorldButton::DisableAllExcept({keep});
    EXPECT_FALSE(lock->interactable);
    EXPECT_TRUE(hidden->interactable);
    Tap({2.f, 0.f});
    Tap({-2.f, 0.f});
    EXPECT_EQ(b, 0);
    EXPECT_EQ(a, 1);

    WorldButton::EnableAll();
    Tap({2.f, 0.f});
    EXPECT_EQ(b, 1);

    // After the next frame the destroyed button is gone from the list, while the hidden one
    // remains, in the order they were built.
    world.Destroy(&keep->gameObject());
    Frame();
    EXPECT_EQ(WorldButton::Buttons(), (std::vector<WorldButton*>{lock, hidden}));
}

TEST_F(ButtonWorldTest, PressedSpriteShowsForAFifthOfASecond) {
    int clicks = 0;
    WorldButton* b = Building("Pad", {0.f, 0.f, 0.f}, clicks);
    b->onPressedSprite = "pad_pressed";
    Frame();
    auto* r = b->gameObject().GetComponent<sa::SpriteRenderer>();
    Tap({0.f, 0.f});
    EXPECT_TRUE(b->resetSprite);
    // Stops as soon as the sprite is due back. The limit of 12 frames makes a sprite that never
    // resets fail the next check instead of looping forever.
    for (int i = 0; i < 12 && b->resetSprite; ++i) Frame();
    EXPECT_FALSE(b->resetSprite);
    EXPECT_EQ(r->sprite(), b->defaultSprite);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game::test
