/*
 * Follows an observatory table from purchase to its finds and sales, including its return after a
 * restart. The dialog writes a record for the table and, if the money suffices, unlocks it and
 * gives it a timer; the timer then runs cycles whose length depends on the type and the staff
 * speed. Found stars go into the catalogue, and a seller takes them out again for money. The
 * table's id ties together its unlock, its record and its stored seconds, so it must be the same
 * before and after a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ObjectLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Bar.h"
#include "game/core/store/Player.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/planets/PlanetIcon.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/framework/FindingPlanetTimer.h"
#include "game/tables/framework/SingleTableStore.h"
#include "game/tables/framework/Table.h"
#include "game/tables/placement/NewTableDialog.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

TEST(FindingPlanetTimerCycle, LengthByTypeAndStaffSpeed) {
    const struct {
        const char* type;
        // The lengths fall in a straight line with speed: planet figures fit 60 - 8 x speed (52
        // and 12), asteroid 30 - 4 x speed (26 and 6), seller 25 - 4 x speed (21 and 1). For a
        // seller at speed 7 that gives -3, hence the fallback.
        float speedqi, seconds;
    } cases[] = {{"planet", 1, 52},         {"planet", 6, 12},          {"asteroid", 1, 26},
                 {"asteroid", 6, 6},        {"seller", 1, 21},          {"seller", 6, 1},
                 {"cryptocoinminer", 6, 52}, {"planetexplorer", 6, 32}, {"asteroiddefense", 6, 24},
                 {"galaxy", 3, 60},         // another type keeps its length
                 {"seller", 7, 21},         // a damaged speed that leaves no time: speed 1's length
                 {"planet", 1e30f, 52}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.speedqi));
        // The last argument is the length a type without its own rule keeps, which is why galaxy
        // gives 60.
        EXPECT_EQ(FindingPlanetTimer::CycleLength(c.type, c.speedqi, 60.f), c.seconds);
    }
}

// Builds by hand what a bought table needs: a drawing rig for planet pictures, a tagged place and
// a template for timers, the table itself and the shop dialog.
class ObservatoryTest : public game::test::TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        stats->AddDataReceiver("stats_total_asteroids");
        // The rig: a body that the drawing tints, on the picture layer.
        sa::GameObject* rig = world->CreateObject("Rig");
        rig->transform().SetPosition({500.f, 500.f, 0.f});
        icon = rig->AddComponent<PlanetIcon>();
        sa::GameObject* body = world->CreateObject("Body", rig);
        // The body sits on the layer PlanetIcon names, so that it belongs in the picture taken of
        // the planet.
        body->SetLayer(sa::ObjectLayers::NameToLayer(PlanetIcon::kLayer));
        body->AddComponent<sa::SpriteRenderer>();
        icon->planet = body->handle();

        sa::GameObject* places = world->CreateObject("Timers");
        places->AddComponent<MultiTag>()->tags = {"TimersPlace"};
        // The template makes a status object with a bar as its child. It is registered with the
        // default set and not with the world, so the restart test does not register it again.
        sa::Templates::Default().Register(FindingPlanetTimer::kTemplate, [](sa::World& w, sa::GameObject* parent) {
            sa::GameObject* o = w.CreateObject("PTStatus", parent);
            w.CreateObject("Bar", o)->AddComponent<sa::Bar>();
            return o;
        });
        table = world->CreateObject("Table")->AddComponent<Table>();
        // The id is set before the first frame, so the table already has it when it starts.
        table->id = "ObservatoryTable0";
        sa::GameObject* panel = world->CreateObject("Shop");
        dialog = panel->AddComponent<NewTableDialog>();
        dialog->dialogObject = panel->handle();
        Frames(1);
    }
    // Gives null until a purchase has attached a timer object, so tests assert on it before use.
    FindingPlanetTimer* Timer() {
        sa::GameObject* o = table->findingPlanetTimer.get();
        return o ? o->GetComponent<FindingPlanetTimer>() : nullptr;
    }

    PlanetIcon* icon = nullptr;
    Table* table = nullptr;
    NewTableDialog* dialog = nullptr;
};

}  // namespace

TEST_F(ObservatoryTest, PlanetDrawingTakesTheClassColourAndAPicture) {
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const StarEntity planet = icon->Randomize(c);
        // Throws if a class has no colours, so a missing palette fails the test at once.
        const auto colours = PlanetIcon::DefaultBodyColors().at(c);
        EXPECT_NE(std::find(colours.begin(), colours.end(), planet.planetColor), colours.end());
        EXPECT_EQ(planet.classNumber, c);
        EXPECT_EQ(planet.type, "planet");
        EXPECT_EQ(planet.texture.Width(), 512);
        EXPECT_EQ(planet.texture.Height(), 512);
        // A name is a stem, a dash and a number, as in "Kepler-4711"; the number must be at least
        // 1111 and below 999999.
        const std::string stem = planet.name.substr(0, planet.name.find('-'));
        EXPECT_TRUE(stem == "Gliese" || stem == "Kepler" || stem == "Newton") << planet.name;
        const int number = std::stoi(planet.name.substr(planet.name.find('-') + 1));
        EXPECT_GE(number, 1111);
        EXPECT_LT(number, 999999);
    }
    const float turn = icon->GetRandomRotation();
    EXPECT_GE(turn, 0.f);
    EXPECT_LE(turn, 99.f);
}

TEST_F(ObservatoryTest, PurchaseWithoutMoneyWritesTheRecordAndLeavesTheTableLocked) {
    dialog->Show(*table, 0);
    Player::SetMoney(100);
    EXPECT_FALSE(dialog->BuyTableType("planet", 5000));
    EXPECT_FALSE(Player::IsUnlocked("ObservatoryTable0"));
    EXPECT_EQ(Player::GetMoney(), 100);
    EXPECT_EQ(table->findingPlanetTimer.get(), nullptr);
    // The record exists although the purchase was refused. Ownership therefore has to be read from
    // the unlock, not from the presence of a record.
    ASSERT_TRUE(SingleTableStore::GetTableData("ObservatoryTable0"));
    EXPECT_EQ(SingleTableStore::GetTableData("ObservatoryTable0")->type, "planet");
}

// A planet table bought: its timer finds a full planet with its picture every 52 s at staff speed 1.
TEST_F(ObservatoryTest, BoughtPlanetTableFindsDrawnPlanets) {
    dialog->Show(*table, 0);
    Player::SetMoney(10000);
    EXPECT_TRUE(dialog->BuyTableType("planet", 5000));
    EXPECT_EQ(Player::GetMoney(), 5000);
    EXPECT_TRUE(Player::IsUnlocked("ObservatoryTable0"));
    EXPECT_EQ(Player::GetInt("prop_table_count_planet", 0), 2);  // counted from 1
    ASSERT_NE(Timer(), nullptr);
    Frames(1);
    EXPECT_TRUE(table->isEnabled);
    EXPECT_TRUE(table->findingPlanetTimer->activeSelf());

    // With the frame before it this stays short of 52 seconds: nothing is found yet, but 51 whole
    // seconds are already stored. The following 1.5 seconds pass the end of the first cycle.
    Frames(static_cast<int>(51.f / kFrame));
    EXPECT_TRUE(StarCatalogue::GetStarNames().empty());
    EXPECT_EQ(Player::GetInt("ObservatoryTable0_sec", -1), 51);
    Frames(static_cast<int>(1.5f / kFrame));
    // The totals below are gathered by the statistics object and reach the player store with this
    // flush.
    stats->Flush();
    const auto names = StarCatalogue::GetStarNames();
    ASSERT_EQ(names.size(), 1u);
    const StarEntity planet = StarCatalogue::GetStarEntity(names[0], true);
    EXPECT_EQ(planet.type, "planet");
    EXPECT_EQ(planet.classNumber, 3);
    EXPECT_EQ(planet.texture.Width(), 512);
    EXPECT_EQ(Player::GetInt("stats_total_planets", 0), 1);
    EXPECT_EQ(Player::GetInt("planet_class_3", 0), 1);
}

TEST_F(ObservatoryTest, FastSellerSellsARecordEverySecond) {
    for (const char* name : {"Rock-1", "Rock-2"}) {
        StarEntity rock(name, {}, {}, {}, 3, "asteroid");
        StarCatalogue::SaveStar(name, rock);
    }
    dialog->Show(*table, 0);
    // Exactly the price, so the balance starts at 0 and the sums below are sales alone.
    Player::SetMoney(1000);
    ASSERT_TRUE(dialog->BuyTableType("seller", 1000));
    auto record = SingleTableStore::GetTableData("ObservatoryTable0");
    record->upgrades.speedqi = 6;
    // Hands the timer a record with speed 6, which shortens the seller's cycle from 21 seconds to
    // 1, without going through a staff upgrade.
    Timer()->LoadRecord(*record);
    // Ends halfway between two sales: the first comes at 1 second and the second at 2, each
    // bringing 40.
    Frames(static_cast<int>(1.5f / kFrame));
    EXPECT_EQ(StarCatalogue::GetStarNames().size(), 1u);
    EXPECT_EQ(Player::GetMoney(), 40);
    Frames(static_cast<int>(1.f / kFrame));
    EXPECT_TRUE(StarCatalogue::GetStarNames().empty());
    EXPECT_EQ(Player::GetMoney(), 80);
    Frames(static_cast<int>(2.f / kFrame));  // nothing left: nothing happens
    EXPECT_EQ(Player::GetMoney(), 80);
}

// A table bought in an earlier game comes back with its timer, which goes on from its stored record.
TEST_F(ObservatoryTest, BoughtTableGetsItsTimerBackAfterARestart) {
    dialog->Show(*table, 0);
    Player::SetMoney(10000);
    ASSERT_TRUE(dialog->BuyTableType("planet", 5000));
    Frames(static_cast<int>(30.f / kFrame));
    RestartGame();
    // The old scene objects are built again, but no dialog: the timer has to come from what was
    // saved. The fixture's table pointer must be replaced too, since Timer() reads through it.
    sa::GameObject* places = world->CreateObject("Timers");
    places->AddComponent<MultiTag>()->tags = {"TimersPlace"};
    table = world->CreateObject("Table")->AddComponent<Table>();
    table->id = "ObservatoryTable0";
    Frames(2);
    ASSERT_NE(Timer(), nullptr);
    ASSERT_TRUE(Timer()->tableData.has_value());
    // About 30 seconds had run before the restart. The bound of 29 leaves a second for what was
    // not yet stored, while a timer starting afresh would be near 0.
    EXPECT_GE(Timer()->tableData->time, 29.f);
    EXPECT_TRUE(table->isEnabled);
}
