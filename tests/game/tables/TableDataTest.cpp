/*
 * Checks the JSON document in which a table keeps its upgrades and parameters, from the first
 * write through restarts to refused saves. A new table writes its document to the plain store;
 * reading it after a restart moves it out, and later saves go to the protected store. Tests that
 * need an unusual document create the table through TableKinds instead of buying it, and set
 * tableID before the first frame because the storage key is built from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/PlainPrefs.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "game/tables/kinds/FinderTable.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class TableDataTest : public game::test::TableFixture {};

// Compared as text both in the store and after a restore, so field order and number format matter
// as much as the values. Each newPrice equals its price because nothing has been bought yet.
constexpr const char* kAsteroidDocument =
    R"({"res":"TAsteroidFinder",)"
    R"("upgrade_Energy":{"title":"upgrade_Energy","price":10,"portion":10,"exponent":1.4,"exponentPortion":0.4,"min":0,"max":30,"value":0,"newPrice":10},)"
    R"("upgrade_Efficiency":{"title":"upgrade_Efficiency","price":30,"portion":1,"exponent":1.4,"exponentPortion":0.4,"min":1,"max":5,"value":1,"newPrice":30},)"
    R"("upgrade_Double Discovery":{"title":"upgrade_Double Discovery","price":200,"portion":2,"exponent":1.4,"exponentPortion":0.4,"min":1,"max":6,"value":1,"newPrice":200},)"
    R"("upgrade_Bonus":{"title":"upgrade_Bonus","price":30,"portion":1,"exponent":1.4,"exponentPortion":0.4,"min":1,"max":6,"value":1,"newPrice":30},)"
    R"("class":3})";

TEST_F(TableDataTest, NewTableWritesItsInitialDocumentToThePlainStore) {
    ASSERT_NE(Buy("TAsteroidFinder"), nullptr);
    Frames(1);
    EXPECT_EQ(Player::Plain().GetString("StarExplorationTable1_data"), kAsteroidDocument);
    // Each level is also stored under a key of its own, beside the document.
    for (const char* title : {"Energy", "Efficiency", "Double Discovery", "Bonus"})
        EXPECT_TRUE(Player::HasKey(std::string("upgrade_value_upgrade_") + title + "_StarExplorationTable1"));
    // The default of -1 tells a stored 0 from a missing key, as Energy starts at level 0.
    EXPECT_EQ(Player::GetInt("upgrade_value_upgrade_Energy_StarExplorationTable1", -1), 0);
}

TEST_F(TableDataTest, InitialUpgradeSetsOfTheOtherFinders) {
    struct Case {
        const char* kind;
        int energyPrice, energyPortion, efficiencyPrice, doublePrice, bonusPrice;
    };
    for (const Case& c :
         {Case{"TPlanetFinder", 50, 10, 60, 500, 50}, Case{"TGalaxyFinder", 50, 5, 300, 800, 50}}) {
        SCOPED_TRACE(c.kind);
        TableBehaviour* table = Buy(c.kind, c.kind);
        ASSERT_NE(table, nullptr);
        Frames(1);
        // The list gives full keys with the upgrade_ prefix, while GetUpgrade takes the title
        // without it.
        EXPECT_EQ(table->GetUpgradeList(),
                  (std::vector<std::string>{"upgrade_Energy", "upgrade_Efficiency",
                                            "upgrade_Double Discovery", "upgrade_Bonus"}));
        EXPECT_EQ(table->GetUpgrade("Energy").price, c.energyPrice);
        EXPECT_EQ(table->GetUpgrade("Energy").portion, c.energyPortion);
        EXPECT_EQ(table->GetUpgrade("Efficiency").price, c.efficiencyPrice);
        EXPECT_EQ(table->GetUpgrade("Double Discovery").price, c.doublePrice);
        EXPECT_EQ(table->GetUpgrade("Bonus").newPrice, c.bonusPrice);
        EXPECT_EQ(table->GetParamFromDataAsInt("class"), 3);
    }
}

TEST_F(TableDataTest, TableIsRestoredAfterARestartAndThenSavesToTheProtectedStore) {
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    // Placed away from the origin, so the position read after the restart can only come from what
    // was saved.
    table->SetDefaultPlace(sa::Vec3{4.f, -2.f, 0.f});
    Frames(1);

    RestartGame();
    TableBehaviour* restored = Restore();
    ASSERT_NE(restored, nullptr);
    Frames(1);
    // Nothing was changed before the restart, so the restored data must write out as the very same
    // text.
    EXPECT_EQ(sa::Json::Write(restored->data), kAsteroidDocument);
    // The restoring read moved the first document out of the plain store.
    EXPECT_FALSE(Player::Plain().HasKey("StarExplorationTable1_data"));
    const sa::Vec3 place = restored->transform().position();
    EXPECT_EQ(place.x, 4.f);
    EXPECT_EQ(place.y, -2.f);

    Player::SetMoney(100000);
    // Takes Efficiency from level 1 to 2 and its newPrice from 30 to 60. Together with the class
    // set next, this gives the second restart values that differ from the initial document.
    ASSERT_TRUE(TableUpgradePurchase::Buy(*restored, "Efficiency"));
    restored->SetDataParamString("class", "1");
    Frames(3);

    RestartGame();
    TableBehaviour* again = Restore();
    ASSERT_NE(again, nullptr);
    Frames(2);
    EXPECT_EQ(again->GetUpgrade("Efficiency").value, 2);
    EXPECT_EQ(again->GetUpgrade("Efficiency").newPrice, 60);
    // Reads the level by the other route, so that the document and the level lookup are shown to
    // agree after the restart.
    EXPECT_EQ(again->GetUpgradeValueOnly("Efficiency"), 2);
    EXPECT_EQ(again->GetParamFromDataAsInt("class"), 1);
    EXPECT_EQ(again->counter, 2 * kFrame);  // a restored cycle starts over
}

TEST_F(TableDataTest, ADocumentWithoutResIsNeverSavedAgain) {
    sa::GameObject* department = world->CreateObject("Department of Star Exploration");
    // Instantiate alone does not put res into the document as a purchase does, and without it a
    // save is refused.
    TableBehaviour* table = TableKinds::Default().Instantiate(*world, "TAsteroidFinder", department);
    ASSERT_NE(table, nullptr);
    table->tableID = "NoRes";
    Frames(1);
    // Taken after the first frame, whatever the table has stored by then; the refused save must
    // leave exactly this text.
    const std::string first = Player::GetString("NoRes_data", "");
    logs.clear();
    table->SetDataParamString("class", "0");
    EXPECT_TRUE(Logged("Invalid data"));
    EXPECT_EQ(Player::GetString("NoRes_data", ""), first);
}

TEST_F(TableDataTest, UpgradeSummaryListsLevelsInDescendingKeyOrder) {
    TableBehaviour* table = Buy("TAsteroidFinder");
    ASSERT_NE(table, nullptr);
    Frames(1);
    for (auto [title, value] : {std::pair{"Efficiency", 5}, std::pair{"Bonus", 2}}) {
        TableUpgrade u = table->GetUpgrade(title);
        u.value = value;
        table->UpdateUpgrade(u.GetTextJSON());
    }
    // Descending order puts Energy first, then Efficiency, Double Discovery and Bonus. A full
    // level such as 5/5 is coloured together with its limit, while an unfinished one colours the
    // level alone. Each entry ends with a space, the last one too.
    EXPECT_EQ(table->GetUpgradeValues(),
              "<color=#FEA5FF>0</color>/30 <color=#90ee90>5/5</color> <color=#FEA5FF>1</color>/6 "
              "<color=#FEA5FF>2</color>/6 ");
}

TEST_F(TableDataTest, UnreadableStoredDocumentIsKeptAsItIs) {
    // The text breaks off after its first field, so it does not parse although it names a kind.
    Player::SetString("Broken_data", "{\"res\":\"TAsteroidFinder\",");
    sa::GameObject* department = world->CreateObject("Department of Star Exploration");
    TableBehaviour* table = TableKinds::Default().Instantiate(*world, "TAsteroidFinder", department);
    ASSERT_NE(table, nullptr);
    table->tableID = "Broken";
    Frames(2);
    // Asks for a save outright, because a table without readable data could otherwise replace the
    // stored text with a document of its own.
    table->AutoSaveData();
    EXPECT_EQ(Player::GetString("Broken_data", ""), "{\"res\":\"TAsteroidFinder\",");
}

}  // namespace
