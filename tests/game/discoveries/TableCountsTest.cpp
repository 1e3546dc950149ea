#include <gtest/gtest.h>

#include "game/discoveries/TableCounts.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;
using TableCountsTest = game::test::DiscoveryFixture;

// Each call changes the count of its own type only, starting from that type's count (default 1).
TEST_F(TableCountsTest, EachTypeKeepsItsOwnCount) {
    Player::SetInt("prop_table_count", 9);  // the count of all tables is another number
    TableCounts::IncreaseTableCountForType("asteroid");
    TableCounts::IncreaseTableCountForType("asteroid");
    TableCounts::IncreaseTableCountForType("seller");
    TableCounts::DecreaseTableCountForType("planet");
    const std::pair<const char*, int> expected[] = {
        {"asteroid", 3}, {"seller", 2}, {"planet", 0}, {"cryptocoinminer", 1}};
    for (auto [type, count] : expected) EXPECT_EQ(TableCounts::GetTableCountForType(type), count) << type;
    EXPECT_EQ(Player::GetInt("prop_table_count", 0), 9);
    EXPECT_EQ(TableCounts::Key("seller").name(), "prop_table_count_seller");
}
