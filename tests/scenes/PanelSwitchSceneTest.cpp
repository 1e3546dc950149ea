#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/tables/placement/TTableBuyDialog.h"
#include "support/HeadlessGame.h"
#include "support/PlaytestRoads.h"
#include "support/TestFolder.h"
#include "support/TestStore.h"

namespace {

// A panel closed because another one opened lets go of what it held: the table shop forgets its
// slot and the camera leaves the slot it was focused on.
TEST(PanelSwitchSceneTest, TheShopClosedByAnotherPanelReleasesItsSlotAndTheCamera) {
    const test_support::TestFolder folder("panel-switch");  // outlives the game, which writes in it
    auto game = test_support::OpenHeadlessGame(folder / "save");
    ASSERT_TRUE(game);
    ASSERT_TRUE(test_support::RunPlaytest(*game,
                                          test_support::RoadIntoStarExploration(5000) +
                                          "wait 0.5\n"
                                          "tap StarExplorationDepartment/Slots/Tables/StarExplorationTable1/PTAdd\n"
                                          "wait 0.5\n"
                                          "expect-active TableShop/SafeArea/Dialog true\n"));
    game::TTableBuyDialog* shop = game::TTableBuyDialog::reference.get();
    game::CameraFocus* camera = game::CameraFocus::GetCameraFocus();
    ASSERT_TRUE(shop && camera);
    EXPECT_TRUE(shop->slot);
    EXPECT_TRUE(camera->focus);

    ASSERT_TRUE(test_support::RunPlaytest(*game,
                                          "tap HUD/SafeArea/BottomBar/MissionsButton\n"
                                          "wait 0.5\n"
                                          "expect-active MissionList/SafeArea/Panel true\n"
                                          "expect-active TableShop/SafeArea/Dialog false\n"));
    EXPECT_FALSE(shop->slot);
    EXPECT_FALSE(camera->focus);
}

}  // namespace
