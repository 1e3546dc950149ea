/*
 * Checks which stored kind names become tables and which are refused with nullptr. The tests ask
 * TableKinds::Default() for a kind by name in the fixture's world, where the finders registered in
 * SetUp are known, and some add a template of their own first to show that a template alone does
 * not make a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Templates.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class TableKindsTest : public game::test::TableFixture {};

TEST_F(TableKindsTest, StoredNameOutsideTheKnownKindsMakesNoTableAndOneLogLine) {
    // A template of that name alone is not enough: only registered kinds are tables.
    sa::Templates::Default().Register("Table/Intruder", [](sa::World& w, sa::GameObject* parent) {
        return w.CreateObject("Intruder", parent);
    });
    for (const char* res : {"Intruder", "../../saves/other", "TAsteroidFinder.prefab", ""}) {
        SCOPED_TRACE(res);
        logs.clear();
        EXPECT_EQ(TableKinds::Default().Instantiate(*world, res, nullptr), nullptr);
        // The same bad name is asked for twice, yet one log line with the quoted name is expected:
        // a repeated refusal must not log again.
        EXPECT_EQ(TableKinds::Default().Instantiate(*world, res, nullptr), nullptr);
        const auto lines = std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
            return l.find("\"" + std::string(res) + "\"") != std::string::npos;
        });
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(TableKindsTest, KnownKindsMakeTheirTables) {
    for (const char* res : {"TAsteroidFinder", "TPlanetFinder", "TGalaxyFinder"}) {
        SCOPED_TRACE(res);
        TableBehaviour* table = TableKinds::Default().Instantiate(*world, res, nullptr);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->TypeName(), res);
    }
}

TEST_F(TableKindsTest, KindWhoseTemplateHoldsNoTableMakesNothing) {
    TableKinds::Default().Register("EmptyKind", [](sa::World& w, sa::GameObject* parent) {
        return w.CreateObject("EmptyKind", parent);
    });
    EXPECT_EQ(TableKinds::Default().Instantiate(*world, "EmptyKind", nullptr), nullptr);
    // The object made by the template must not stay behind either. One frame passes before the
    // lookup, so a removal that takes effect during the frame also counts.
    Frames(1);
    EXPECT_EQ(world->FindObject("EmptyKind"), nullptr);
}

}  // namespace
