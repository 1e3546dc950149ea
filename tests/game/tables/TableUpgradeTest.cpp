/*
 * Checks the price arithmetic of table upgrades, the level limit, the refusal of a purchase the
 * balance cannot cover, and the stored form of a bought upgrade. Most tests take an asteroid
 * finder from StartedAsteroidFinder, which runs a frame so that the table has started, then buy
 * through TableUpgradePurchase and compare the balance, the table's data and the Player keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tables/framework/TableUpgradePurchase.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class TableUpgradeTest : public game::test::TableFixture {
  protected:
    TableBehaviour* StartedAsteroidFinder(const std::string& id = "StarExplorationTable1") {
        TableBehaviour* table = Buy("TAsteroidFinder", id);
        if (table) Frames(1);
        return table;
    }
    // What each purchase of `title` took from the balance.
    std::vector<int> Costs(TableBehaviour& table, const std::string& title, int purchases) {
        std::vector<int> out;
        for (int i = 0; i < purchases; ++i) {
            // The cost is measured as a balance difference, so a refused purchase appears as 0 in
            // the list and does not end the loop.
            const int before = Player::GetMoney();
            TableUpgradePurchase::Buy(table, title);
            out.push_back(before - Player::GetMoney());
        }
        return out;
    }
};

TEST_F(TableUpgradeTest, EachPurchaseCostsTwiceTheLastPrice) {
    struct Case {
        bool discount;
        std::vector<int> costs;
    };
    // With the discount each charge is twice the last one less 5 percent, rounded up, and the
    // reduced charge is what gets doubled next: 120 would follow 60, but 57 doubles to 114, which
    // gives 108.3 and so 109; 218 gives 207.1 and so 208.
    for (const Case& c : {Case{false, {60, 120, 240}}, Case{true, {57, 109, 208}}}) {
        SCOPED_TRACE(c.discount ? "with Upgrade5Off" : "full price");
        NewWorld();
        if (c.discount)
            Player::UnlockItem("Upgrade5Off");
        else
            Player::LockItem("Upgrade5Off");
        Player::SetMoney(100000);
        // NewWorld() leaves the store as it is, and levels are kept under the table's id. With one
        // shared id the second case would find the level 4 reached by the first.
        const std::string id = c.discount ? "Discounted" : "FullPrice";
        TableBehaviour* table = StartedAsteroidFinder(id);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Costs(*table, "Bonus", 3), c.costs);
        EXPECT_EQ(table->GetUpgradeValueOnly("Bonus"), 4);
        EXPECT_EQ(Player::GetInt("upgrade_value_upgrade_Bonus_" + id, 0), 4);
    }
}

TEST_F(TableUpgradeTest, BaseTenCostsTwentyThenForty) {
    TableUpgrade u;
    u.title = "Energy";
    u.price = u.newPrice = 10;
    u.portion = 10;
    u.max = 30;
    // Cost doubles newPrice, not price, and Bought returns an upgrade that carries the amount paid
    // as its newPrice, so 10 gives 20 and then 40.
    EXPECT_EQ(TableUpgradePurchase::Cost(u), 20);
    u = TableUpgradePurchase::Bought(u, 20);
    EXPECT_EQ(TableUpgradePurchase::Cost(u), 40);
    Player::UnlockItem("Upgrade5Off");
    u.newPrice = 10;
    EXPECT_EQ(TableUpgradePurchase::Cost(u), 19);
    // Sets the last charge by hand as if it had been paid: 38 less 5 percent is 36.1, rounded up
    // to 37.
    u.newPrice = 19;
    EXPECT_EQ(TableUpgradePurchase::Cost(u), 37);
}

TEST_F(TableUpgradeTest, LevelStopsAtItsMaximumAndAFullUpgradeIsNotSold) {
    Player::SetMoney(100000);
    TableBehaviour* table = StartedAsteroidFinder();
    ASSERT_NE(table, nullptr);
    // "Double Discovery" climbs by two from 1: 3, 5, then 6 rather than 7.
    EXPECT_EQ(Costs(*table, "Double Discovery", 3), (std::vector<int>{400, 800, 1600}));
    EXPECT_EQ(table->GetUpgrade("Double Discovery").value, 6);
    const int before = Player::GetMoney();
    // The balance still holds 97200 after the 2800 spent, so the reached maximum is the reason for
    // this refusal, not the money.
    EXPECT_FALSE(TableUpgradePurchase::Buy(*table, "Double Discovery"));
    EXPECT_EQ(Player::GetMoney(), before);
}

TEST_F(TableUpgradeTest, RefusedPurchaseChangesNothing) {
    Player::SetMoney(10);
    TableBehaviour* table = StartedAsteroidFinder();
    ASSERT_NE(table, nullptr);
    // The first Bonus level costs 60, which a balance of 10 cannot pay. Comparing the whole data
    // as text catches a change to any stored field, not just to the level.
    const std::string before = sa::Json::Write(table->data);
    bool failed = false;
    TableUpgradePurchase::Buy(*table, "Bonus", {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(sa::Json::Write(table->data), before);
    EXPECT_EQ(table->GetUpgradeValueOnly("Bonus"), 1);
}

TEST_F(TableUpgradeTest, BoughtUpgradeIsStoredAsTextAndReadsBack) {
    Player::SetMoney(100000);
    TableBehaviour* table = StartedAsteroidFinder();
    ASSERT_NE(table, nullptr);
    TableUpgradePurchase::Buy(*table, "Efficiency");
    // The numbers are stored as strings, and the text is compared whole, so the order of the keys
    // matters too. One purchase moves value from 1 to 2 and newPrice to 60, while price keeps the
    // base of 30.
    EXPECT_EQ(
        sa::Json::Write(table->GetJsonFromData("upgrade_Efficiency")),
        R"({"title":"upgrade_Efficiency","price":"30","portion":"1","exponent":"1.8","exponentPortion":"0.4",)"
        R"("min":"1","max":"5","value":"2","newPrice":"60"})");
    const TableUpgrade u = table->GetUpgrade("Efficiency");
    EXPECT_EQ(u.value, 2);
    EXPECT_EQ(u.newPrice, 60);
    EXPECT_FLOAT_EQ(u.exponent, 1.8f);
    // A title with characters that need escaping stays one readable object.
    TableUpgrade odd = u;
    odd.title = "Quote\"Back\\slash";
    const auto parsed = sa::Json::Parse(sa::Json::Write(odd.GetTextJSON()));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(sa::Json::GetString(*parsed, "title"), "upgrade_Quote\"Back\\slash");
}

}  // namespace

namespace {

// Levels are read under the table's id as it is now: a table given another id reads that id's levels.
TEST_F(TableUpgradeTest, LevelsFollowTheTablesCurrentId) {
    // No purchase is made under this id, so the 5 read later can only come from this key.
    Player::SetInt("upgrade_value_upgrade_Bonus_Renamed", 5);
    TableBehaviour* table = StartedAsteroidFinder();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetUpgradeValueOnly("Bonus"), 1);
    table->tableID = "Renamed";
    EXPECT_EQ(table->GetUpgradeValueOnly("Bonus"), 5);
}

}  // namespace
