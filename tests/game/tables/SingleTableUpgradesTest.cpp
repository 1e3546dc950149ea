/*
 * Follows a single table from purchase through upgrades to removal, both by direct calls to
 * SingleTableUpgrades and through the shop and upgrade dialogs. The fixture builds one table with
 * its tap button and both dialogs, and a restart rebuilds that scene over the saved values.
 * Upgrades bought in the dialog have to reach three places: the player's money, the stored record
 * and the copy held by the running timer. The tests therefore check these separately, and run
 * frames where the table or the labels need time to follow.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/TableKeys.h"
#include "game/tables/framework/FindingPlanetTimer.h"
#include "game/tables/framework/SingleTableStore.h"
#include "game/tables/framework/SingleTableUpgrades.h"
#include "game/tables/framework/Table.h"
#include "game/tables/framework/UpgradeDialog.h"
#include "game/tables/framework/UpgradeDialogLink.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/tables/placement/NewTableDialog.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

constexpr const char* kId = "ObservatoryTable0";

// The default upgrades put both levels at 1, and the limits are 6 for speed and 2 for revenue.
TableData Fresh(const char* type = "planet") {
    return TableData(kId, 0.f, type, 6, 2, TableUpgrades{});
}

class SingleTableUpgradesTest : public game::test::TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        economy().showWarning = [this](const std::string& text) { warnings.push_back(text); };
        // Registered once in SetUp and not in Scene, so Restart does not register it again. The
        // template supplies only an object with a Bar child; it adds no FindingPlanetTimer itself.
        sa::Templates::Default().Register(FindingPlanetTimer::kTemplate, [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* o = w.CreateObject("PTStatus", parent);
            w.CreateObject("Bar", o)->AddComponent<sa::Bar>();
            return o;
        });
        Scene();
    }
    // The observatory's table and the two dialogs, as a start of the game builds them.
    void Scene() {
        world->CreateObject("Timers")->AddComponent<MultiTag>()->tags = {"TimersPlace"};
        // Bound before the table and the dialog are created, so the link between them is already
        // available when their first frame runs.
        world->services().Bind<ISingleTableDialog>(std::make_shared<UpgradeDialogLink>());
        sa::GameObject* desk = world->CreateObject("Table");
        tap = desk->AddComponent<WorldButton>();
        table = desk->AddComponent<Table>();
        table->id = kId;
        sa::GameObject* shopPanel = world->CreateObject("Shop");
        shop = shopPanel->AddComponent<NewTableDialog>();
        shop->dialogObject = shopPanel->handle();
        sa::GameObject* panel = world->CreateObject("Upgrades");
        dialog = panel->AddComponent<UpgradeDialog>();
        dialog->dialog = panel->handle();
        cycle = world->CreateObject("Cycle", panel)->AddComponent<sa::Label>();
        dialog->cycleText = sa::Handle<sa::Label>(cycle);
        speedPrice = world->CreateObject("SpeedPrice", panel)->AddComponent<sa::Label>();
        dialog->speedqi.priceLabel = sa::Handle<sa::Label>(speedPrice);
        // The panel is hidden before the first frame, so a test that finds it active knows that
        // opening the dialog did it.
        panel->SetActive(false);
        Frames(1);
    }
    // Scene reassigns table, dialog, the labels and the other members, so a pointer copied before
    // a restart must not be used after it. The warning handler is set again before the scene is
    // built.
    void Restart() {
        RestartGame();
        economy().showWarning = [this](const std::string& text) { warnings.push_back(text); };
        Scene();
    }
    // Looks the timer up afresh on each call and gives null while the table has no timer object,
    // which is how a test tells that no table was set up after a restart.
    FindingPlanetTimer* Timer() {
        sa::GameObject* o = table->findingPlanetTimer.get();
        return o ? o->GetComponent<FindingPlanetTimer>() : nullptr;
    }
    // Show comes first because it tells the shop which table the purchase is for. The balance is
    // overwritten with 5000, so a test must set its own money after this call. A failed ASSERT
    // here leaves only this helper, not the calling test.
    void BuyPlanetTable() {
        shop->Show(*table, 0);
        Player::SetMoney(5000);
        ASSERT_TRUE(shop->BuyTableType("planet", 5000));
        Frames(1);
    }

    WorldButton* tap = nullptr;
    Table* table = nullptr;
    NewTableDialog* shop = nullptr;
    UpgradeDialog* dialog = nullptr;
    sa::Label* cycle = nullptr;
    sa::Label* speedPrice = nullptr;
    std::vector<std::string> warnings;
};

}  // namespace

// Each level's price is paid, the last level leaves the upgrade full, and a full one takes no money.
TEST_F(SingleTableUpgradesTest, PricesDoubleForSpeedAndGrowByStepsForRevenueUntilFull) {
    Player::SetMoney(1000000);
    TableData record = Fresh();
    std::vector<int> speedPrices, revenuePrices;
    while (!SingleTableUpgrades::IsSpeedFull(record)) {
        speedPrices.push_back(SingleTableUpgrades::SpeedPrice(record));
        ASSERT_TRUE(SingleTableUpgrades::BuySpeed(kId, record));
        // Ends the test if the upgrade never becomes full, instead of looping on. Speed goes from
        // 1 to 6 in five purchases; revenue below goes from 1 to 2 in ten.
        ASSERT_LE(speedPrices.size(), 5u);
    }
    while (!SingleTableUpgrades::IsRevenueFull(record)) {
        revenuePrices.push_back(SingleTableUpgrades::RevenuePrice(record));
        ASSERT_TRUE(SingleTableUpgrades::BuyRevenue(kId, record));
        ASSERT_LE(revenuePrices.size(), 10u);
    }
    EXPECT_EQ(speedPrices, (std::vector<int>{1000, 2000, 4000, 8000, 16000}));
    EXPECT_EQ(revenuePrices, (std::vector<int>{1000, 1000, 1000, 2000, 3000, 5000, 7000, 10000, 14000, 20000}));
    EXPECT_EQ(record.upgrades.speedqi, 6.f);
    // Revenue grows by fractional steps, so rounding may leave the sum slightly off 2; whole speed
    // levels can be compared exactly.
    EXPECT_NEAR(record.upgrades.revenueMultiplier, 2.f, 1e-5f);
    // The speed prices add up to 31000 and the revenue prices to 64000, which leaves 905000 of the
    // million.
    const int spent = 31000 + 64000;
    EXPECT_EQ(Player::GetMoney(), 1000000 - spent);

    EXPECT_FALSE(SingleTableUpgrades::BuySpeed(kId, record));
    EXPECT_FALSE(SingleTableUpgrades::BuyRevenue(kId, record));
    EXPECT_EQ(Player::GetMoney(), 1000000 - spent);
    // What was bought is stored as it was bought.
    const auto stored = SingleTableStore::GetTableData(kId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->upgrades.speedqi, 6.f);
    EXPECT_EQ(stored->upgrades.revenueMultiplier, record.upgrades.revenueMultiplier);
}

// Levels a damaged record may carry price sanely: never free, never past the money's range.
TEST_F(SingleTableUpgradesTest, DamagedLevelsPriceFromOneStepAndSaturate) {
    const struct {
        float speedqi, revenue;
        int speedPrice, revenuePrice;
    } cases[] = {{0.25f, 0.5f, 1000, 1000},
                 {-30.f, -4.f, 1000, 1000},
                 {80.f, 9.f, std::numeric_limits<int>::max(), 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speedqi);
        TableData record = Fresh();
        // Both limits are raised to 100 so that levels 80 and 9 still count as unfinished.
        // Doubling 1000 for each level up to 80 goes far past an int and has to stop at its
        // maximum, while revenue 9 stays at the last step's 20000.
        record.maxSpeedqi = 100;
        record.maxRevenueMultiplier = 100;
        record.upgrades = {c.speedqi, c.revenue};
        EXPECT_EQ(SingleTableUpgrades::SpeedPrice(record), c.speedPrice);
        EXPECT_EQ(SingleTableUpgrades::RevenuePrice(record), c.revenuePrice);
    }
}

TEST_F(SingleTableUpgradesTest, ShortMoneyWarnsAndChangesNothing) {
    SingleTableStore::SaveTableData(kId, Fresh());
    // One short of 1000, the first price of both upgrades, so each purchase is refused and each
    // gives its own warning.
    Player::SetMoney(999);
    TableData record = Fresh();
    EXPECT_FALSE(SingleTableUpgrades::BuySpeed(kId, record));
    EXPECT_FALSE(SingleTableUpgrades::BuyRevenue(kId, record));
    EXPECT_EQ(Player::GetMoney(), 999);
    EXPECT_EQ(record.upgrades.speedqi, 1.f);
    EXPECT_EQ(record.upgrades.revenueMultiplier, 1.f);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(SingleTableStore::GetTableData(kId)->upgrades.speedqi, 1.f);
}

// Bought from the dialog, a level shortens the table's running cycle at once and is still there
// after a restart.
TEST_F(SingleTableUpgradesTest, DialogPurchaseShortensTheRunningCycleAndSurvivesARestart) {
    tap->onClick.Invoke();  // not bought yet: nothing to upgrade
    EXPECT_FALSE(dialog->IsOpen());
    BuyPlanetTable();
    tap->onClick.Invoke();
    ASSERT_TRUE(dialog->IsOpen());
    Frames(1);
    EXPECT_TRUE(dialog->dialog->activeSelf());
    EXPECT_EQ(cycle->text(), "One cycle every 52 s");
    EXPECT_EQ(speedPrice->text(), "1,000");
    // Exactly the first two prices, 1000 and 2000. The third level then costs 4000, and the cycle
    // has gone from 52 to 36 seconds.
    Player::SetMoney(3000);
    dialog->UpgradeSpeedqi();
    dialog->UpgradeSpeedqi();
    EXPECT_EQ(Player::GetMoney(), 0);
    Frames(1);
    EXPECT_EQ(cycle->text(), "One cycle every 36 s");
    EXPECT_EQ(speedPrice->text(), "4,000");
    ASSERT_NE(Timer(), nullptr);
    // The timer has its own tableData, so a purchase that changed only the stored record would
    // leave the running cycle at its old length.
    EXPECT_EQ(Timer()->tableData->upgrades.speedqi, 3.f);
    EXPECT_EQ(Timer()->time, 36.f);
    dialog->Hide();
    EXPECT_FALSE(dialog->dialog->activeSelf());
    EXPECT_FALSE(dialog->IsOpen());

    Restart();
    Frames(2);
    ASSERT_NE(Timer(), nullptr);
    EXPECT_EQ(Timer()->tableData->upgrades.speedqi, 3.f);
    EXPECT_EQ(Timer()->time, 36.f);
}

// A bought table whose record cannot be read works on from a fresh record of its kind, with a log
// line, and its dialog shows and sells the first levels.
TEST_F(SingleTableUpgradesTest, UnreadableRecordReadsAsAFreshOneOfItsKind) {
    // The second text names a type but is no whole record: the type is kept and the speed level
    // goes back to 1. Text that is not JSON gives a planet table.
    const struct {
        const char* stored;
        const char* type;
    } cases[] = {{"{not json", "planet"},
                 {R"({"type":"asteroid","speedqi":"fast"})", "asteroid"},
                 {"", "planet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        BuyPlanetTable();
        // Overwrites the good record that the purchase has just stored; the table stays unlocked,
        // so the restart meets a bought table with a bad record.
        Player::Set(TableKeys::kData.For(kId), std::string(c.stored));
        Restart();
        // Cleared after the restart, so the expected line has to come from the two frames that
        // follow.
        logs.clear();
        Frames(2);
        ASSERT_NE(Timer(), nullptr);
        ASSERT_TRUE(Timer()->tableData.has_value());
        EXPECT_EQ(Timer()->tableData->type, c.type);
        EXPECT_EQ(Timer()->tableData->upgrades.speedqi, 1.f);
        EXPECT_TRUE(Logged(std::string("<color=red>Fail</color> table ") + kId +
                           ": no readable record, a fresh " + c.type + " record is used"));
        // Stored again whole, it reads back on the next start.
        ASSERT_TRUE(SingleTableStore::GetTableData(kId));
        dialog->Show(*table);
        Player::SetMoney(1000);
        dialog->UpgradeSpeedqi();
        EXPECT_EQ(SingleTableStore::GetTableData(kId)->upgrades.speedqi, 2.f);
        Restart();
    }
}

// Taking a table away costs 100 and forgets it, upgrades included; the same place takes a new table
// that starts from the first levels, and a restart brings back neither.
TEST_F(SingleTableUpgradesTest, DisassemblingPaysForgetsTheTableAndLetsANewOneStartAfresh) {
    BuyPlanetTable();
    dialog->Show(*table);
    // 1000 buys the second speed level, so the table has an upgrade to lose. The balance is then
    // set to 99, one short of the fee.
    Player::SetMoney(1100);
    dialog->UpgradeSpeedqi();
    Player::SetMoney(99);
    dialog->Disassemble();  // short: nothing happens
    EXPECT_TRUE(Player::IsUnlocked(kId));
    EXPECT_TRUE(dialog->IsOpen());
    Player::SetMoney(100);
    dialog->Disassemble();
    EXPECT_EQ(Player::GetMoney(), 0);
    // The dialog closes within the call, before any frame runs; the table's own state is checked
    // only after two frames.
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->dialog->activeSelf());
    Frames(2);
    EXPECT_FALSE(Player::IsUnlocked(kId));
    EXPECT_FALSE(table->isEnabled);
    EXPECT_FALSE(SingleTableStore::GetTableData(kId));
    // The timer object outlives the table's removal but is switched off, and the next purchase
    // switches it on again.
    EXPECT_FALSE(table->findingPlanetTimer->activeSelf());

    BuyPlanetTable();
    Frames(2);
    EXPECT_TRUE(table->isEnabled);
    ASSERT_TRUE(Timer()->tableData);
    EXPECT_EQ(Timer()->tableData->upgrades.speedqi, 1.f);
    EXPECT_TRUE(table->findingPlanetTimer->activeSelf());
    dialog->Show(*table);
    Player::SetMoney(100);
    dialog->Disassemble();
    Restart();
    Frames(2);
    // Unlike the hidden timer seen before the restart, a table that starts out not bought has no
    // timer object at all.
    EXPECT_EQ(Timer(), nullptr);
    EXPECT_FALSE(table->isEnabled);
}
