/*
 * Checks how the camera flies to a focused object and back, and how a backdrop follows it, by
 * stepping a world through frames of chosen length. While focused, the swipe is paused and its
 * newPos keeps the place where panning left off; Stop flies back there, and the pause lifts as the
 * zoom nears its normal value. Flights need frames to run before a position is read, whereas Reset
 * takes effect at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/presentation/CameraRigFixture.h"
#include "game/presentation/camera/CameraSwipeConfig.h"
#include "game/presentation/camera/FollowCameraCenter.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {
namespace {

using CameraFocusTest = test::CameraRigFixture;

TEST_F(CameraFocusTest, FocusFliesInPausedAndStopFliesBackToWherePanningLeftIt) {
    sa::GameObject* building = world->CreateObject("Building");
    building->transform().SetPosition({3.f, 4.f, 0.f});
    sa::GameObject* hud = world->CreateObject("BottomBar");
    focus->disableOnFocus.push_back(hud->handle());

    swipe->Drag({-25.f, 0.f});  // the player had panned to x = 1
    Frames(200);
    focus->Focus(building);
    EXPECT_FALSE(hud->activeSelf());
    // From x = 1 to 3 and y = 0 to 4, a step of 5 * 0.1 = 0.5 gives (2, 2), and the zoom is at 4.5
    // on its way from 5 to 4. The building's z of 0 is not taken over: the camera keeps its -10.
    world->Frame(0.1f);  // half the way at speed 5
    EXPECT_TRUE(swipe->pause);
    EXPECT_NEAR(CamPos().x, 2.f, 1e-5f);
    EXPECT_NEAR(CamPos().y, 2.f, 1e-5f);
    EXPECT_EQ(CamPos().z, -10.f);
    EXPECT_NEAR(cam->orthographicSize, 4.5f, 1e-5f);
    Frames(100);
    EXPECT_NEAR(CamPos().x, 3.f, 1e-4f);
    EXPECT_NEAR(cam->orthographicSize, 4.f, 1e-4f);
    swipe->Drag({-500.f, 0.f});  // no panning while focused
    EXPECT_EQ(swipe->newPos.x, 1.f);

    // The way back leads to newPos, so had the drag above counted, the camera would not land at x
    // = 1.
    focus->Stop();
    EXPECT_TRUE(hud->activeSelf());
    Frames(200);
    EXPECT_NEAR(CamPos().x, 1.f, 1e-4f);
    EXPECT_NEAR(CamPos().y, 0.f, 1e-4f);
    EXPECT_FALSE(swipe->pause);

    focus->FocusSwitch(building);
    EXPECT_TRUE(focus->focus);
    focus->FocusSwitch(building);
    EXPECT_FALSE(focus->focus);
}

TEST_F(CameraFocusTest, PanningResumesOnceBackAtTheNormalZoomWholeOrNot) {
    struct Case {
        float zoom;
        bool pausedRightAfterStop;  // a whole-number zoom lets go within a unit below it
    };
    const Case cases[] = {{5.f, false}, {9.6f, true}, {3.f, true}};
    sa::GameObject* building = world->CreateObject("Building");
    for (const Case& c : cases) {
        focus->Reset();
        focus->defaultZoom = c.zoom;
        focus->Focus(building);
        Frames(200);
        focus->Stop();
        // About a tenth of the way in one frame: from 4 the zoom reaches 4.1, within a unit below
        // 5, but only 4.56 towards 9.6, and 3.9 is still above 3.
        world->Frame(0.02f);
        EXPECT_EQ(swipe->pause, c.pausedRightAfterStop) << c.zoom;
        Frames(300);
        EXPECT_FALSE(swipe->pause) << c.zoom;
        EXPECT_NEAR(cam->orthographicSize, c.zoom, 1e-3f) << c.zoom;
    }
}

TEST_F(CameraFocusTest, ALostTargetSendsTheCameraBackOnce) {
    sa::GameObject* table = world->CreateObject("Table");
    sa::GameObject* hud = world->CreateObject("BottomBar");
    focus->disableOnFocus.push_back(hud->handle());
    world->Frame(0.02f);
    EXPECT_TRUE(hud->activeSelf()) << "nothing focused yet: nothing to bring back";

    focus->Focus(table);
    world->Frame(0.02f);
    world->Destroy(table);
    world->Frame(0.02f);  // gone at the end of that frame
    world->Frame(0.02f);
    EXPECT_FALSE(focus->focus);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(focus->stoppedOne);

    hud->SetActive(false);  // someone else hides it: the lost target is not handled again
    Frames(5);
    EXPECT_FALSE(hud->activeSelf());
}

TEST_F(CameraFocusTest, TaggedObjectsHideOnFocusForGoodAndResetJumpsBack) {
    sa::World& w = *world;
    sa::GameObject* label = w.CreateObject("MapLabel");
    label->AddComponent<MultiTag>()->AddTag("MainCamera");
    // The focus captures its tagged objects when first started: a fresh rig.
    sa::GameObject* o = w.CreateObject("Rig");
    auto* second = o->AddComponent<CameraFocus>();
    o->SetTag("MainCamera");
    w.Frame(0.f);
    ASSERT_EQ(second->multiTagCache.size(), 1u);

    second->Focus(w.CreateObject("Building"));
    EXPECT_FALSE(label->activeSelf());
    second->Stop();
    // Stop brings back the disableOnFocus entries but not the tagged objects.
    EXPECT_FALSE(label->activeSelf());

    swipe->Drag({-25.f, 25.f});
    second->Focus(label);
    w.Frame(0.02f);
    second->Reset();
    EXPECT_FALSE(second->focus);
    EXPECT_FALSE(swipe->pause);
    EXPECT_EQ(CamPos(), swipe->newPos);
    EXPECT_EQ(cam->orthographicSize, second->defaultZoom);
}

TEST_F(CameraFocusTest, FollowCameraCenterKeepsItsDepth) {
    sa::GameObject* backdrop = world->CreateObject("Backdrop");
    backdrop->transform().SetPosition({0.f, 0.f, 5.f});
    backdrop->AddComponent<FollowCameraCenter>();
    // PutCamera moves newPos too, so the swipe does not pull the camera away during the two
    // frames.
    PutCamera({1.f, -2.f, -10.f});
    Frames(2);
    EXPECT_EQ(backdrop->transform().position(), sa::Vec3(1.f, -2.f, 5.f));
}

}  // namespace
}  // namespace game
