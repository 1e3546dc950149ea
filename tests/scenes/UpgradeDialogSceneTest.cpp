/*
 * Drives the whole game headless, partly through playtest scripts and partly through direct calls
 * on a table, and checks one purchase from both sides. The first script goes from the loading
 * screen into the main scene; the code then makes a table and taps it, and the second script works
 * the dialog that opens. Both scripts print to the same stream, so a failure in the second also
 * shows the output of the first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "AssetPaths.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/upgrades/TUpgradeDialog.h"
#include "scenes/SceneCatalog.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"

namespace {

// The dialog in the real main scene: a tap on a finder table opens it over the agency, a purchase
// goes through its price button, and the picture of it is taken.
TEST(UpgradeDialogSceneTest, OpensOverTheAgencyAndBuysThroughItsButton) {
    // Declared before the game so that it is destroyed after it: the save folder goes away only
    // once the runtime is gone.
    const test_support::TestFolder dir("upgrade-dialog");
    auto game = test_support::OpenHeadlessGame(dir / "save");
    ASSERT_TRUE(game);
    sa::Runtime& runtime = *game;

    // A player past the first conversations, so nothing covers the dialog.
    std::istringstream start(
        "wait 3.5\n"
        "set-int prop_did_welcome_tutorial 1\n"
        "set-int prop_did_department_tutorial 1\n"
        "tap BeginCanvas/SwitchTheme/Content/Languages/en-US\n"
        "wait 1\n"
        "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\n"
        "wait 2.5\n");
    std::ostringstream out;
    ASSERT_EQ(runtime.RunScript(start, out), 0) << out.str();

    sa::World& world = runtime.world();
    game::Player::SetMoney(5000);
    game::TableBehaviour* table = game::TableKinds::Default().Instantiate(world, "TAsteroidFinder", nullptr);
    ASSERT_NE(table, nullptr);
    table->tableID = "StarExplorationTable1";
    table->data["res"] = "TAsteroidFinder";
    runtime.RunFrames(2);
    // The tap is a direct call, so it needs no screen position for a table that was made by hand.
    table->OnTap();

    const auto shot = (dir / "upgrade-dialog.png").string();
    std::istringstream buy(
        "wait 0.5\n"
        "expect-active UpgradeDialog/SafeArea/Panel true\n"
        "expect-active UpgradeDialog/SafeArea/Panel/Telescopes true\n"
        "expect-text UpgradeDialog/SafeArea/Panel/Scroll/Content/upgrade_Efficiency/Price/Text 60\n"
        "tap UpgradeDialog/SafeArea/Panel/Scroll/Content/upgrade_Efficiency/Price\n"
        "expect-text UpgradeDialog/SafeArea/Panel/Scroll/Content/upgrade_Efficiency/Price/Text 120\n"
        "wait 0.1\n"
        "screenshot " +
        shot +
        "\n"
        "tap UpgradeDialog/SafeArea/Panel/Foot/Close\n"
        "wait 0.3\n"
        "expect-active UpgradeDialog/SafeArea/Panel false\n");
    ASSERT_EQ(runtime.RunScript(buy, out), 0) << out.str();
    // The script has checked the price label; this reads the table itself, where one purchase must
    // leave the value at 2.
    EXPECT_EQ(table->GetUpgradeValueOnly("Efficiency"), 2);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
