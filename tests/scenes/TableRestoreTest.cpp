/*
 * Plays the game headless through text scripts to check that a purchase survives a restart. The
 * first run buys a department, a table slot and a table, then shuts down; the second opens the
 * same save folder, walks back into the department and buys nothing. The state it finds there is
 * checked first by script expectations, then directly on the restored game objects. The save
 * folder is the link between the runs, so the first must end before the second opens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/tables/framework/TableBehaviour.h"
#include "scenes/SceneCatalog.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"

namespace {

// The whole game, twice on one save: a table bought in the first run stands on its slot again in the
// second, under the slot's id, and the slot stays bought.
class TableRestoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::FreshTestFolder("table-restore");
    }
    void TearDown() override {
        // This static flag outlives the runtime, so it is put back for later tests in the same
        // process.
        game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        // The test's runtimes are locals of its body, already destroyed when the folder is
        // removed.
        std::filesystem::remove_all(dir);
    }

    // Each start of the program begins behind its begin screen; the flag is kept for the process.
    std::unique_ptr<sa::Runtime> Open() { return test_support::OpenHeadlessGame(dir / "save"); }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the caller
    // goes on to its next statement.
    static void Run(sa::Runtime& runtime, const std::string& script) {
        ASSERT_TRUE(test_support::RunPlaytest(runtime, script));
    }

    static constexpr const char* kToMap =
        "wait 3.5\n"
        "set-int prop_did_welcome_tutorial 1\n"
        "set-int prop_did_department_tutorial 1\n"
        "set-int prop_did_sell_tutorial 1\n"
        "tap BeginCanvas/SwitchTheme/Content/Languages/en-US\n"
        "wait 1\n"
        "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\n"
        "wait 2.5\n";
    // Relative to the department, so it serves Find() on that object as well as the full script
    // path in kCell.
    static constexpr const char* kCellInDepartment = "Slots/Tables/StarExplorationTable2";
    const std::string kCell = std::string("StarExplorationDepartment/") + kCellInDepartment;

    std::filesystem::path dir;
};

TEST_F(TableRestoreTest, BoughtTableStandsOnItsSlotAfterARestart) {
    const std::string enter =
        "tap AgencyMap/StarExploration\n"
        "wait 0.5\n"
        "tap DepartmentUi/EnterButton\n"
        "wait 2.5\n"
        "expect-active StarExplorationDepartment true\n";
    {
        // Scoped to this block: the closing brace destroys the first game before the second opens
        // on its save.
        auto runtime = Open();
        Run(*runtime, std::string(kToMap) +
                          "set-int prop_money 5000\n"
                          "tap AgencyMap/Plot1\n"
                          "wait 0.5\n"
                          "tap DepartmentUi/DepartmentBuyDialog/Offers/StarExploration/Price\n"
                          "wait 0.5\n"
                          "tap DepartmentUi/NewDepartment/Close\n"
                          "wait 0.5\n"
                          "tap Popups/LevelUp/Close\n"
                          "wait 0.5\n" +
                          enter +
                          "tap Popups/LevelUp/Close\n"
                          "wait 0.5\n"
                          "tap TableSlotsUi/StarExplorationTable2/Buy\n"
                          "wait 0.3\n"
                          "tap " +
                          kCell +
                          "/PTAdd\n"
                          "wait 0.5\n"
                          "tap TableShop/SafeArea/Dialog/Offers/TAsteroidFinder/Buy\n"
                          "wait 1\n"
                          "expect stats_total_tables 1\n");
    }
    auto runtime = Open();
    // PTAdd must be gone from the bought slot but still active on its neighbour
    // StarExplorationTable1, and the total must stay 1: restoring a table does not count as
    // another purchase.
    Run(*runtime,
        std::string(kToMap) + enter + "expect-active " + kCell + "/TAsteroidFinder true\n" +
            "expect-active " + kCell + "/PTAdd false\n" +
            "expect-active StarExplorationDepartment/Slots/Tables/StarExplorationTable1/PTAdd true\n" +
            "expect-active TableSlotsUi/StarExplorationTable2 false\n"
            "expect TSlot_StarExplorationTable2 1\n"
            "expect stats_total_tables 1\n");
    sa::GameObject* department = runtime->world().FindObject("StarExplorationDepartment");
    // A missing department gives a null table, which the assertion below reports instead of a
    // crash.
    sa::GameObject* table =
        department ? department->Find(std::string(kCellInDepartment) + "/TAsteroidFinder") : nullptr;
    ASSERT_NE(table, nullptr);
    auto* behaviour = table->GetComponent<game::TableBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    // The id names the slot, while "res" names the kind of table standing on it.
    EXPECT_EQ(behaviour->tableID, "StarExplorationTable2");
    EXPECT_EQ(sa::Json::GetString(behaviour->data, "res"), "TAsteroidFinder");
}

}  // namespace
