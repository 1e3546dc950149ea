/*
 * Builds the rig for the camera tests and takes it down again. The world owns the camera, swipe
 * and focus, so the raw pointers hold only between SetUp and TearDown, and only while their
 * component stays on the object.
 */
#pragma once
// A world with the main camera carrying the swipe and the focus, on a fresh store.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/PlayerTestStore.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/presentation/camera/CameraSwipe.h"

namespace game::test {

class CameraRigFixture : public PlayerTestStore {
  protected:
    void SetUp() override {
        PlayerTestStore::SetUp();
        sa::Screen::SetSize(1080, 1920);
        world = std::make_unique<sa::World>();
        sa::GameObject* o = world->CreateObject("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition({0.f, 0.f, -10.f});
        cam = o->AddComponent<sa::Camera>();
        cam->orthographicSize = 5.f;
        swipe = o->AddComponent<CameraSwipe>();
        focus = o->AddComponent<CameraFocus>();
        world->Frame(0.f);  // first starts
    }
    void TearDown() override {
        sa::Input::Get().Clear();
        // The swipe reads its speed from the store, so the world goes before the store does.
        world.reset();
        sa::Screen::SetSize(1080, 1920);
        PlayerTestStore::TearDown();
    }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world->Frame(dt);
    }
    sa::Vec3 CamPos() const { return cam->transform().position(); }
    void PutCamera(sa::Vec3 p) {
        cam->transform().SetPosition(p);
        // Without this the swipe would head for its old target on the next frame. Nothing is
        // clamped here, so a test can start outside the bounds.
        swipe->newPos = p;
    }

    std::unique_ptr<sa::World> world;
    sa::Camera* cam = nullptr;
    CameraSwipe* swipe = nullptr;
    CameraFocus* focus = nullptr;
};

}  // namespace game::test
