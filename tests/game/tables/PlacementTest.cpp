/*
 * Exercises slots laid out by a grid, from computing each row's level and price to buying a slot,
 * placing a table on it and finding that table again after a restart. Grid() builds cells and
 * slots from registered templates, Shop() builds a dialog with one entry, and BuyOn() joins the
 * two. Slots, cells and tables share one id, under which the stored player state keeps the unlock
 * flag and the table record. Templates and stored values therefore have to be in place before a
 * grid runs its first frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Label.h"
#include "support/ConversationsDouble.h"
#include "game/core/store/Player.h"
#include "game/presentation/panels/DialogAnimation.h"
#include "game/tables/placement/OreIndicatorPanel.h"
#include "game/tables/placement/ProceduralTable.h"
#include "game/tables/placement/ProceduralTableGrid.h"
#include "game/tables/placement/TSlot.h"
#include "game/tables/placement/TTableBuyButton.h"
#include "game/tables/placement/TTableBuyDialog.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

using Row = ProceduralTableGrid::Row;

class PlacementTest : public game::test::TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The grid's cells and slots come from these two templates, so they are registered before
        // a test calls Grid(). Each function makes the object under the given parent and returns
        // it with its component attached.
        sa::Templates::Default().Register(ProceduralTable::kTemplate,
                                          [](sa::World& w, sa::GameObject* parent) {
                                              sa::GameObject* o = w.CreateObject("Cell", parent);
                                              o->AddComponent<ProceduralTable>();
                                              return o;
                                          });
        sa::Templates::Default().Register(ProceduralTable::kSlotTemplate,
                                          [](sa::World& w, sa::GameObject* parent) {
                                              sa::GameObject* o = w.CreateObject("PTAdd", parent);
                                              o->AddComponent<TSlot>();
                                              return o;
                                          });
    }
    void TearDown() override {
        TableFixture::TearDown();
    }

    // A department floor with its grid, started.
    ProceduralTableGrid* Grid(const std::string& ids = "StarExplorationTable", int rows = 3,
                              int columns = 2) {
        ProceduralTableGrid* grid = world->CreateObject(ids + "Grid")->AddComponent<ProceduralTableGrid>();
        // The same text serves as id prefix and lineage. Cell ids append a number counted from 1,
        // as in StarExplorationTable1.
        grid->ids = grid->lineage = ids;
        grid->rows = rows;
        grid->colunms = columns;
        grid->xOffset = 4.8f;
        grid->yOffset = -3.f;
        // The settings above have to be complete before the first frame, because the slots are
        // built from them. After these frames callers can index grid->slots directly.
        Frames(2);
        return grid;
    }
    // A shop with one entry for `kind`.
    TTableBuyButton* Shop(const std::string& kind = "TAsteroidFinder", int price = 1000, int level = 1) {
        sa::GameObject* panel = world->CreateObject("Shop");
        auto* dialog = panel->AddComponent<TTableBuyDialog>();
        dialog->dialogObject = panel->handle();
        auto* entry = world->CreateObject("Entry", panel)->AddComponent<TTableBuyButton>();
        entry->tableRes = kind;
        entry->price = price;
        entry->level = level;
        entry->freeOre = true;
        // The entry needs its dialog link before BuyOn(), which reaches the dialog through the
        // entry. With freeOre set, a purchase depends on price and level alone; the ore test turns
        // it off again.
        entry->tableBuyDialog = sa::Handle<TTableBuyDialog>(dialog);
        Frames(1);
        return entry;
    }
    // An index past the last slot throws from at() instead of reading beyond the container.
    static TSlot* SlotAt(ProceduralTableGrid* grid, std::size_t i) { return grid->slots.at(i).get(); }
    // A slot sits directly under its cell, so the parent object carries the ProceduralTable.
    static ProceduralTable* CellOf(TSlot* slot) {
        return slot->gameObject().parent()->GetComponent<ProceduralTable>();
    }

    // Opens the shop on `slot` and buys the entry.
    TableBehaviour* BuyOn(TTableBuyButton* entry, TSlot* slot) {
        // Show comes first because it tells the dialog which slot the click is for. The result is
        // null when the purchase is refused, so callers assert on it before using the table.
        entry->tableBuyDialog->Show(*slot);
        entry->Click();
        return entry->placedTable();
    }
};

TEST_F(PlacementTest, RowLevelsAndPrices) {
    struct Case {
        const char* name;
        int rows;
        std::function<void(ProceduralTableGrid&)> edit;
        std::vector<Row> expected;  // empty: only the shape is checked
    };
    // By default a price triples per row: 300, 900, 2700. In the short manual case row two costs
    // 1000 * 3 = 3000, continuing from the manual price, while its level is 2, the plain row rule,
    // and not one more than the manual 5. With 22 rows the tripling passes the range of a 32-bit
    // int at row 16, where 300 * 3^15 is 4304672100.
    const Case cases[] = {
        {"defaults: growth applies before the first row", 3, [](auto&) {}, {{1, 300}, {2, 900}, {3, 2700}}},
        {"level step per row",
         3,
         [](auto& g) { g.multiplierLevelPerRow = 2; },
         {{1, 300}, {3, 900}, {5, 2700}}},
        {"manual arrays",
         2,
         [](auto& g) {
             g.useManualLevels = g.useManualPrices = true;
             g.manualLevelsPerRow = {4, 7};
             g.manualPricesPerRow = {50, 60};
         },
         {{4, 50}, {7, 60}}},
        {"short manual arrays leave later rows to the rules",
         3,
         [](auto& g) {
             g.useManualLevels = g.useManualPrices = true;
             g.manualLevelsPerRow = {5};
             g.manualPricesPerRow = {1000};
         },
         {{5, 1000}, {2, 3000}, {3, 9000}}},
        {"prices stop at the largest integer", 22, [](auto&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new grid so that no edit carries over. RowTerms() is called without
        // running a frame, so no cells are needed for it.
        auto* grid = world->CreateObject("Terms")->AddComponent<ProceduralTableGrid>();
        grid->rows = c.rows;
        c.edit(*grid);
        const auto rows = grid->RowTerms();
        // A wrong row count ends the test here, before the code below indexes rows or calls back()
        // on an empty result.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
        if (!c.expected.empty()) {
            EXPECT_EQ(rows, c.expected);
        }
        // Equal neighbours are allowed because capped prices repeat. A wrapped product would show
        // up as a falling price or as a last price that is not positive.
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i].price, rows[i - 1].price);
        EXPECT_GT(rows.back().price, 0);
    }
}

TEST_F(PlacementTest, GridNumbersItsCellsAndPricesItsSlotsByRow) {
    ProceduralTableGrid* grid = Grid();
    ASSERT_EQ(grid->slots.size(), 6u);
    // Slots run row by row with two columns. Index 3 is the second slot of row two, so it costs
    // 900, needs level 3 / 2 + 1 = 2 and has an id ending in 4.
    const int prices[] = {300, 300, 900, 900, 2700, 2700};
    for (std::size_t i = 0; i < 6; ++i) {
        TSlot* slot = SlotAt(grid, i);
        const std::string id = "StarExplorationTable" + std::to_string(i + 1);
        EXPECT_EQ(slot->tableID, id);
        EXPECT_EQ(slot->gameObject().parent()->name(), id);
        EXPECT_EQ(slot->price, prices[i]);
        EXPECT_EQ(slot->minLevel, static_cast<int>(i / 2) + 1);
    }
    // The first slot of the first department is free; the others wait for a purchase.
    EXPECT_TRUE(Player::IsUnlocked("TSlot_StarExplorationTable1"));
    EXPECT_TRUE(SlotAt(grid, 0)->canUse);
    EXPECT_FALSE(SlotAt(grid, 1)->canUse);
    EXPECT_EQ(Player::GetMoney(), 0);
}

TEST_F(PlacementTest, ExtraterrestrialSlotsNeedNoLevel) {
    ProceduralTableGrid* grid = Grid("ExtraterrestrialDepartmentTable");
    for (const auto& s : grid->slots) EXPECT_EQ(s.get()->minLevel, 0);
    // Index 5 lies in the third row, which costs 2700 under the default growth, so 3000 is enough.
    // The player's level is not set, which leaves the purchase to depend on the zero level
    // requirement.
    Player::SetMoney(3000);
    SlotAt(grid, 5)->Buy();
    EXPECT_TRUE(Player::IsUnlocked("TSlot_ExtraterrestrialDepartmentTable6"));
}

// The add sign pops in once its slot is usable, after its cell's delay, and settles at the slot's
// scale; a locked slot keeps its scale.
TEST_F(PlacementTest, AnUnlockedSlotsAddSignPopsInAndSettlesAtItsScale) {
    // Registering the name again replaces the template from SetUp, so it has to happen before
    // Grid() creates the slots. This variant adds the animation that the slot then exposes as
    // dialogAnimation.
    sa::Templates::Default().Register(ProceduralTable::kSlotTemplate, [](sa::World& w, sa::GameObject* parent) {
        sa::GameObject* o = w.CreateObject("PTAdd", parent);
        o->AddComponent<DialogAnimation>();
        o->AddComponent<TSlot>();
        return o;
    });
    ProceduralTableGrid* grid = Grid();
    // Index 1 is in the first row, locked but affordable at 300. Index 2 is in the second row and
    // is never bought, so it serves as the control.
    TSlot* bought = SlotAt(grid, 1);
    TSlot* locked = SlotAt(grid, 2);
    const float scale = bought->slotScale;
    EXPECT_FALSE(bought->dialogAnimation->enabled());
    Player::SetMoney(1000);
    bought->Buy();

    // Both extremes start at the resting scale, so they differ from it only if some frame really
    // drew the sign smaller or larger.
    float smallest = scale, largest = scale;
    // A hundred steps of 0.01 make about one second, long enough for the delay and the whole
    // animation and fine enough to catch its extremes.
    for (int i = 0; i < 100; ++i) {
        world->Frame(0.01f);
        smallest = std::min(smallest, bought->transform().localScale().x);
        largest = std::max(largest, bought->transform().localScale().x);
        EXPECT_FLOAT_EQ(locked->transform().localScale().x, scale);
    }
    EXPECT_TRUE(bought->dialogAnimation->enabled());
    EXPECT_FALSE(locked->dialogAnimation->enabled());
    // The sign has to start below its scale and overshoot it before coming to rest, so a plain
    // growth up to the final size would fail the second check.
    EXPECT_LT(smallest, scale);
    EXPECT_GT(largest, scale);
    EXPECT_FLOAT_EQ(bought->transform().localScale().x, scale);
}

TEST_F(PlacementTest, BuyingASlot) {
    struct Case {
        const char* name;
        int money, level;
        std::size_t slot;
        bool unlocked;
        int moneyAfter;
    };
    // Prices and levels follow the slot's row. Index 1 costs 300, so 1000 leaves 700 and 299 is
    // one short. Index 2 costs 900 and needs level 2, so 5000 leaves 4100 once the level is
    // reached.
    const Case cases[] = {
        {"paid", 1000, 1, 1, true, 700},
        {"too poor", 299, 1, 1, false, 299},
        {"level too low", 5000, 1, 2, false, 5000},
        {"level reached", 5000, 2, 2, true, 4100},
    };
    ProceduralTableGrid* grid = Grid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSlot* slot = SlotAt(grid, c.slot);
        // The cases share one grid and reuse slots, so the slot bought by the first case must be
        // locked again for the second. Both the stored flag and the slot's own copy are cleared,
        // otherwise one would still say unlocked.
        Player::LockItem(TSlot::UnlockFlag(slot->tableID));
        slot->isUnlockedBool = false;
        Player::SetMoney(c.money);
        Player::SetInt("prop_level", c.level);
        slot->Buy();
        EXPECT_EQ(Player::IsUnlocked(TSlot::UnlockFlag(slot->tableID)), c.unlocked);
        EXPECT_EQ(Player::GetMoney(), c.moneyAfter);
        // canUse is read only after a frame, which gives the slot time to take over the result.
        // The stored flag and the money are settled by Buy() itself.
        Frames(1);
        EXPECT_EQ(slot->canUse, c.unlocked);
    }
}

TEST_F(PlacementTest, BuyingATablePlacesItOnTheSlotWithTheSlotsId) {
    ProceduralTableGrid* grid = Grid();
    // The entry asks for level 2 and the player is given exactly 2, so the limit itself must be
    // accepted. The price leaves 1500 - 1000 = 500.
    TTableBuyButton* entry = Shop("TAsteroidFinder", 1000, 2);
    Player::SetMoney(1500);
    Player::SetInt("prop_level", 2);
    TSlot* slot = SlotAt(grid, 0);
    TableBehaviour* table = BuyOn(entry, slot);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableID, "StarExplorationTable1");
    EXPECT_EQ(sa::Json::GetString(table->data, "res"), "TAsteroidFinder");
    // The table becomes a child of the cell, next to the slot and not under it. That lets the slot
    // be switched off below without hiding the table.
    EXPECT_EQ(table->gameObject().parent(), slot->gameObject().parent());
    EXPECT_EQ(table->slot.get(), &slot->gameObject());
    EXPECT_EQ(Player::GetMoney(), 500);
    EXPECT_EQ(Player::GetPrefStringArray("prop_table_list"),
              std::vector<std::string>{"StarExplorationTable1"});
    EXPECT_EQ(Player::GetInt("stats_total_tables", 0), 1);
    EXPECT_TRUE(CellOf(slot)->unlocked);
    EXPECT_TRUE(slot->hasKeyData);
    EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_FALSE(entry->tableBuyDialog->dialogObject->activeSelf());
    // Everything above must hold as soon as the click returns, while the saved record is looked
    // for only after two more frames.
    Frames(2);
    EXPECT_TRUE(Player::HasKey("StarExplorationTable1_data"));
}

TEST_F(PlacementTest, RefusedShopPurchasesTakeNothing) {
    struct Case {
        const char* name;
        int money, level, oreStock;
        bool conversation;
    };
    // Each case misses one condition and meets the other two: 999 against a price of 1000, 2 ore
    // against 3 needed, level 1 against 2. Only the ore shortage starts a conversation.
    const Case cases[] = {
        {"too poor", 999, 2, 5, false},
        {"short of ore", 5000, 2, 2, true},
        {"level too low", 5000, 1, 5, false},
    };
    ProceduralTableGrid* grid = Grid();
    TTableBuyButton* entry = Shop("TAsteroidFinder", 1000, 2);
    auto* ore = world->CreateObject("Ore")->AddComponent<OreIndicatorPanel>();
    ore->oreId = "iron";
    ore->required = 3;
    entry->freeOre = false;
    entry->neededOres = {sa::Handle<OreIndicatorPanel>(ore)};
    int conversations = 0;
    // The callback counts into a local variable by reference, so it is valid only while this test
    // runs. The count goes back to 0 for each case.
    test_support::BindConversations(*world)->notEnoughOre = [&] { ++conversations; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conversations = 0;
        Player::SetMoney(c.money);
        Player::SetInt("prop_level", c.level);
        Player::SetInt("count_iron", c.oreStock);
        EXPECT_EQ(BuyOn(entry, SlotAt(grid, 0)), nullptr);
        EXPECT_EQ(Player::GetMoney(), c.money);
        // An unchanged stock matters as much as unchanged money, since a refusal after half the
        // payment would lose one of them.
        EXPECT_EQ(Player::GetInt("count_iron", 0), c.oreStock);
        EXPECT_EQ(conversations, c.conversation ? 1 : 0);
        EXPECT_TRUE(SlotAt(grid, 0)->gameObject().activeSelf());
    }
    // With everything in hand the ores are spent.
    Player::SetMoney(1000);
    Player::SetInt("prop_level", 2);
    Player::SetInt("count_iron", 3);
    EXPECT_NE(BuyOn(entry, SlotAt(grid, 0)), nullptr);
    // The fallback of -1 tells a stored stock of 0 apart from a key that is gone.
    EXPECT_EQ(Player::GetInt("count_iron", -1), 0);
}

TEST_F(PlacementTest, OreLabelTurnsGreenWhenTheStockMeetsTheNeed) {
    auto* ore = world->CreateObject("Ore")->AddComponent<OreIndicatorPanel>();
    auto* label = world->CreateObject("Text", &ore->gameObject())->AddComponent<sa::Label>();
    ore->text = sa::Handle<sa::Label>(label);
    ore->oreId = "gold";
    ore->required = 4;
    for (int stock : {3, 4}) {
        Player::SetInt("count_gold", stock);
        ore->Refresh();
        EXPECT_EQ(label->text(), std::to_string(stock) + "/4");
        EXPECT_EQ(label->color().g, 1.f);
        // The green channel is 1 in both states, so red separates them: 1 at 3/4 and 0 at 4/4.
        // Meeting the need exactly counts as enough.
        EXPECT_EQ(label->color().r, stock < 4 ? 1.f : 0.f);
    }
}

TEST_F(PlacementTest, FillDepartmentNeedsEverySlotReallyFilled) {
    // One row of two columns gives the smallest department that can be half full. The entry costs
    // nothing, so money plays no part.
    ProceduralTableGrid* grid = Grid("StarExplorationTable", 1, 2);
    TTableBuyButton* entry = Shop("TAsteroidFinder", 0, 1);
    ASSERT_NE(BuyOn(entry, SlotAt(grid, 0)), nullptr);
    // Several frames pass before each look at the flag, so that a check made while the game runs
    // has had its turn.
    Frames(6);
    EXPECT_FALSE(Player::IsUnlocked("fill_department"));

    // A table removed from its slot leaves the cell empty again, so it no longer counts.
    TSlot* second = SlotAt(grid, 1);
    // The second slot is opened directly, without paying. The stored flag and the slot's own copy
    // are set together, as they must agree.
    Player::UnlockItem(TSlot::UnlockFlag(second->tableID));
    second->isUnlockedBool = true;
    ASSERT_NE(BuyOn(entry, second), nullptr);
    // The slot's handler for a lost table is called directly. It has to mark the cell empty and
    // show the slot again, or the purchase further down would have no slot to use.
    second->EnableBecauseDestroyedTable();
    EXPECT_FALSE(CellOf(second)->unlocked);
    EXPECT_TRUE(second->gameObject().activeSelf());
    Frames(6);
    EXPECT_FALSE(Player::IsUnlocked("fill_department"));

    // The same id is reused by the next table placed there.
    TableBehaviour* again = BuyOn(entry, second);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tableID, "StarExplorationTable2");
    Frames(6);
    EXPECT_TRUE(Player::IsUnlocked("fill_department"));
}

TEST_F(PlacementTest, TablesComeBackOnTheirSlotsAfterARestart) {
    ProceduralTableGrid* grid = Grid();
    TTableBuyButton* entry = Shop("TPlanetFinder", 0, 1);
    ASSERT_NE(BuyOn(entry, SlotAt(grid, 0)), nullptr);
    // The record reaches the store over the next frames, so they must run before the restart or
    // there would be nothing to restore.
    Frames(2);

    RestartGame();
    // The grid is built again with the same ids, which is what lets the slot find the record.
    // Pointers taken before the restart are not used after it.
    grid = Grid();
    TSlot* slot = SlotAt(grid, 0);
    EXPECT_EQ(slot->tableID, "StarExplorationTable1");
    TableBehaviour* table = slot->restoredTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TypeName(), "TPlanetFinder");
    EXPECT_EQ(table->tableID, "StarExplorationTable1");
    EXPECT_TRUE(CellOf(slot)->unlocked);
    EXPECT_FALSE(slot->gameObject().activeSelf());
    // The neighbour has no record, so restoring must give null there and not a copy of the first
    // table.
    EXPECT_EQ(SlotAt(grid, 1)->restoredTable(), nullptr);
}

TEST_F(PlacementTest, StoredKindOutsideTheRegistryLeavesTheSlotOpen) {
    for (const char* res : {"Stranger", "../slots/other", "TSlot.prefab"}) {
        SCOPED_TRACE(res);
        RestartGame();
        // Cleared for each name, so the lines counted below come from this grid alone.
        logs.clear();
        // The record is written before Grid(), because a slot looks for its table while the grid
        // starts. The three names are an unknown word, a path and a file name, and none may be
        // turned into a table.
        Player::SetString("StarExplorationTable1_data", std::string("{\"res\":\"") + res + "\"}");
        ProceduralTableGrid* grid = Grid();
        TSlot* slot = SlotAt(grid, 0);
        EXPECT_EQ(slot->restoredTable(), nullptr);
        EXPECT_FALSE(slot->hasKeyData);
        EXPECT_FALSE(CellOf(slot)->unlocked);
        EXPECT_TRUE(slot->gameObject().activeSelf());
        // Only lines holding the name in quotes are counted, so unrelated log output does not
        // disturb the result.
        const auto lines = std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
            return l.find("\"" + std::string(res) + "\"") != std::string::npos;
        });
        EXPECT_LE(lines, 1);  // one line per name for the whole run
    }
}

}  // namespace
