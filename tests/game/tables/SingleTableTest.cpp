/*
 * Checks how a single table's record is written, read back and deleted, and how a table shows
 * itself once its item is unlocked. The record tests go through SingleTableStore and TableData and
 * look at the stored text itself. The display test builds a table, a timer and a plus object, then
 * compares what is active before and after the unlock, running frames in between so the table can
 * react.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tables/framework/ISingleTableTimer.h"
#include "game/tables/framework/SingleTableStore.h"
#include "game/tables/framework/Table.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class SingleTableTest : public game::test::TableFixture {};

// Keeps the arguments of its calls in order, so a test sees both what the table sent and how
// often.
class RecordingTimer : public sa::Component, public ISingleTableTimer {
  public:
    void LoadRecord(const TableData& record) override { loaded.push_back(record.name); }
    void SetType(const std::string& type) override { types.push_back(type); }
    std::vector<std::string> loaded, types;
};

TEST_F(SingleTableTest, RecordTextKeepsItsOrderAndReadsBack) {
    TableData d("Table3", 2.5f, "seller", 6, 2, TableUpgrades{1.5f, 2.f});
    // Level and xp are nonzero so that the 0 read back below shows the level was left out of the
    // text, not stored as 0.
    d.level = 4;
    d.xp = 9;
    SingleTableStore::SaveTableData("Table3", d);
    EXPECT_EQ(Player::GetString("Table3_data", ""),
              R"({"speedqi":1.5,"revenueMultiplier":2,"maxSpeedqi":6,"maxRevenueMultiplier":2,"time":2.5,)"
              R"("name":"Table3","type":"seller","starClass":3})");
    const auto back = SingleTableStore::GetTableData("Table3");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type, "seller");
    EXPECT_EQ(back->upgrades.speedqi, 1.5f);
    EXPECT_EQ(back->time, 2.5f);
    EXPECT_EQ(back->level, 0);  // not stored
}

TEST_F(SingleTableTest, RecordWithAFieldMissingIsNoRecord) {
    // The last text is whole except for starClass, so one absent field is enough to reject a
    // record.
    for (const char* text : {"", "{}", R"({"type":"planet"})",
                             R"({"speedqi":1,"revenueMultiplier":1,"maxSpeedqi":6,"maxRevenueMultiplier":2,)"
                             R"("time":0,"name":"T","type":"planet"})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TableData::FromJSON(std::string_view(text)));
    }
}

TEST_F(SingleTableTest, DeletingATableWithoutARecordLeavesTheCountsAlone) {
    Player::SetInt("prop_table_count_planet", 3);
    SingleTableStore::DeleteTableData("Table7");
    EXPECT_EQ(Player::GetInt("prop_table_count_planet", 0), 3);
    EXPECT_FALSE(Player::HasKey("Table7_data"));
}

TEST_F(SingleTableTest, UnlockedTableShowsItselfWithoutTouchingTheTableTotal) {
    Player::SetInt("stats_total_tables", 5);
    Player::SetInt("prop_table_count", 2);
    sa::GameObject* object = world->CreateObject("Table1");
    auto* table = object->AddComponent<Table>();
    table->id = "Table1";
    sa::GameObject* timerObject = world->CreateObject("Timer");
    auto* timer = timerObject->AddComponent<RecordingTimer>();
    table->findingPlanetTimer = timerObject->handle();
    sa::GameObject* plus = world->CreateObject("Plus");
    table->plus = plus->handle();
    Frames(2);
    EXPECT_FALSE(table->isEnabled);
    EXPECT_FALSE(timerObject->activeSelf());
    EXPECT_TRUE(plus->activeSelf());

    Player::UnlockItem("Table1");
    // Saved before another frame runs, so the record is there when the table reacts to the unlock.
    // The one-entry list below also shows that SetType is called once over three frames.
    SingleTableStore::SaveTableData("Table1", TableData("Table1", 0.f, "cryptocoinminer", 6, 2, {}));
    Frames(3);
    EXPECT_TRUE(table->isEnabled);
    EXPECT_TRUE(timerObject->activeSelf());
    EXPECT_FALSE(plus->activeSelf());
    EXPECT_EQ(timer->types, std::vector<std::string>{"cryptocoinminer"});
    EXPECT_FALSE(table->hasStaff);
    EXPECT_EQ(Player::GetInt("stats_total_tables", 0), 5);
}

}  // namespace
