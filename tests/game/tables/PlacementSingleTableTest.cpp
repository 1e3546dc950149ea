/*
 * Checks how a plus sign, its table and the shared purchase dialog cooperate for one fixed table.
 * The fixture links plus, dialog and buy button by hand, then runs frames so that the parts
 * connect themselves. The tests act through the buttons' click events and read the result from the
 * dialog and the stored player state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/tables/framework/Table.h"
#include "game/tables/placement/NewTableDialog.h"
#include "game/tables/placement/TableSlot.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class PlacementSingleTableTest : public game::test::TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        table = world->CreateObject("Table")->AddComponent<Table>();
        table->id = "Table3";
        sa::GameObject* plusObject = world->CreateObject("Plus");
        tap = plusObject->AddComponent<WorldButton>();
        plus = plusObject->AddComponent<TableSlot>();
        plus->table = sa::Handle<Table>(table);
        sa::GameObject* panel = world->CreateObject("NewTable");
        dialog = panel->AddComponent<NewTableDialog>();
        dialog->dialogObject = panel->handle();
        buy = world->CreateObject("Buy", panel)->AddComponent<sa::Button>();
        dialog->buyButton = sa::Handle<sa::Button>(buy);
        // The handles above must be set before these frames, since the table's own link back to
        // the plus is never assigned here and the first test expects it.
        Frames(2);
    }

    Table* table = nullptr;
    TableSlot* plus = nullptr;
    WorldButton* tap = nullptr;
    NewTableDialog* dialog = nullptr;
    sa::Button* buy = nullptr;
};

TEST_F(PlacementSingleTableTest, PlusLinksToItsTableAndOpensTheNewTablePanelOnce) {
    EXPECT_EQ(table->plus.get(), &plus->gameObject());
    // Hidden and shown again, the plus still opens the panel with one tap's worth of handlers.
    plus->gameObject().SetActive(false);
    plus->gameObject().SetActive(true);
    EXPECT_EQ(tap->onClick.size(), 1u);
    tap->onClick.Invoke();
    EXPECT_EQ(dialog->targetTableID, "Table3");
    EXPECT_TRUE(dialog->gameObject().activeSelf());
}

TEST_F(PlacementSingleTableTest, BuyingUnlocksTheTableShownNow) {
    Table* other = world->CreateObject("Other")->AddComponent<Table>();
    other->id = "Table4";
    Player::SetMoney(100);
    dialog->Show(*table, 60);
    // The second Show replaces the first target and price, so the click pays 100 - 80 = 20 left
    // and leaves Table3 locked.
    dialog->Show(*other, 80);
    buy->onClick.Invoke();
    EXPECT_FALSE(Player::IsUnlocked("Table3"));
    EXPECT_TRUE(Player::IsUnlocked("Table4"));
    EXPECT_EQ(Player::GetMoney(), 20);
}

}  // namespace
