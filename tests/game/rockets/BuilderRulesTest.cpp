/*
 * Checks the rules behind the rocket builder as plain objects, with no world or frames of an
 * engine. Positions go through BuilderGrid into RocketLayout, and BuilderDrag changes that layout
 * in a fixed sequence: Press picks what is held, Drag passes on the pointer, Frame moves the
 * carrier and Release ends the hold. The details line sums up the parts by id and builds its text
 * in the current language. The goal rules decide when play is refused, when a placed quest goal is
 * kept and which goal gives way to another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/translation/TextAssets.h"
#include "game/core/translation/Translation.h"
#include "game/rockets/BuilderDrag.h"
#include "game/rockets/BuilderGrid.h"
#include "game/rockets/GoalPartRules.h"
#include "game/rockets/RocketDetails.h"
#include "game/rockets/RocketLayout.h"

using namespace game;
using sa::Vec3;

namespace {

TEST(BuilderGridTest, SnapsDownToTheCellCorner) {
    // Snapping rounds down, not toward zero: -0.1 / 0.5 = -0.2 goes to cell -1 and so to -0.5,
    // where truncation would give 0. Likewise 0.74 / 0.5 = 1.48 goes to cell 1, at 0.5.
    const BuilderGrid grid(0.5f, 0.5f);
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{-0.1f, 0.74f, 3.f}, {-0.5f, 0.5f, 3.f}},  // left of zero lands left of it, z kept
        {{0.5f, -0.5f}, {0.5f, -0.5f}},            // on a line stays
        {{0.49f, -0.51f}, {0.f, -1.f}},
        {{1e30f, -1e30f}, {1e30f, -1e30f}},        // far beyond any int cell index
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.Snap(c.in), c.out) << c.in.x << ", " << c.in.y;
    }
    // A grid without a usable cell leaves points as they are instead of making them NaN.
    EXPECT_EQ(BuilderGrid(0.f, -1.f).Snap({0.3f, 0.7f}), (Vec3{0.3f, 0.7f}));
}

// The line's labels are translated, so these tests need the real text assets. Language and table
// are static state shared with other tests; TearDown puts back English and an empty table so that
// nothing carries over.
class DetailsLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TextAssets::SetFolder(std::filesystem::path(SA_SOURCE_DIR) / "assets" / "text");
        Translation::Load();
    }
    void TearDown() override {
        Translation::CURRENT_LANG = Translation::kEnglish;
        Translation::LoadFromText("{}");
    }
};

TEST_F(DetailsLineTest, RequiredForceFollowsTheMassPresent) {
    RocketDetails details;
    // The arguments are id, price, mass and force. Required force is ten times the mass present: 1
    // + 0.5 gives 15, and 10 once part 2 has gone.
    details.Add(1, 0, 1.f);
    details.Add(2, 0, 0.5f);
    details.Add(3, 0, 0.f, 4.f);  // an engine of no mass of its own
    EXPECT_EQ(details.Text(),
              "<color=cyan>Price:</color> 0 <color=cyan>Mass:</color> 1.5 <color=cyan>Force:</color> 4 "
              "<color=cyan>Required force:</color> 15");
    EXPECT_TRUE(details.Remove(2));
    EXPECT_FALSE(details.Remove(2));  // a second removal changes nothing
    EXPECT_EQ(details.Text(),
              "<color=cyan>Price:</color> 0 <color=cyan>Mass:</color> 1 <color=cyan>Force:</color> 4 "
              "<color=cyan>Required force:</color> 10");

    // The labels follow the language at the time Text() is called, so the same object switches
    // over without its parts being added again.
    Translation::CURRENT_LANG = "pt-BR";
    EXPECT_EQ(details.Text(),
              "<color=cyan>Preço:</color> 0 <color=cyan>Massa:</color> 1 <color=cyan>Força:</color> 4 "
              "<color=cyan>Força necessária:</color> 10");
}

TEST_F(DetailsLineTest, ManyAddsAndRemovalsLeaveNoResidue) {
    RocketDetails details;
    // 0.1 has no exact float value, so a total kept by adding and subtracting could end a tiny
    // amount off zero. The comparison with 0 below is exact and allows no such remainder.
    for (int id = 0; id < 30; ++id) details.Add(id, 7, 0.1f);
    for (int id = 0; id < 30; ++id) details.Remove(id);
    EXPECT_EQ(details.weigth(), 0.f);
    EXPECT_EQ(details.finalPrice(), 0);
    // The two prices make 4,000,000,000, past the largest 32-bit int.
    details.Add(1, 2000000000, 1.f);
    details.Add(2, 2000000000, 1.f);
    EXPECT_EQ(details.finalPrice(), 2147483647);  // held at the top, never wrapped negative
}

TEST(GoalPartRulesTest, PlayNeedsAGoalAndAQuestGoalNeedsAQuest) {
    EXPECT_EQ(GoalPartRules::PlayRefusal(0), std::string("Put at least one <color=cyan>goal</color>"));
    EXPECT_FALSE(GoalPartRules::PlayRefusal(1));

    struct Case {
        const char* stored;
        bool kept;
    };
    // A stored quest of nothing but blanks counts as no quest, just like an empty one.
    for (const Case& c : {Case{"", false}, Case{" \t\n", false}, Case{"quest_7", true}}) {
        const auto placed = GoalPartRules::OnPlaced(GoalPartRules::Kind::Quest, c.stored);
        EXPECT_EQ(placed.keep, c.kept) << '"' << c.stored << '"';
        EXPECT_EQ(placed.openQuestDialog, !c.kept);
        EXPECT_EQ(placed.warning, c.kept ? "" : "No quest selected");
        EXPECT_EQ(placed.talk, GoalPartRules::Talk::QuestPiece);
        // The quest is checked again after placing, with a warning of its own, because a goal that
        // was kept can lose its quest later.
        EXPECT_EQ(GoalPartRules::EveryFrame(GoalPartRules::Kind::Quest, c.stored).warning,
                  c.kept ? "" : "Quest expired");
    }
    // Only a quest goal depends on the quest.
    const auto satellite = GoalPartRules::OnPlaced(GoalPartRules::Kind::Satellite, "");
    EXPECT_TRUE(satellite.keep);
    EXPECT_EQ(satellite.talk, GoalPartRules::Talk::SatellitePiece);
}

TEST(GoalPartRulesTest, ASecondGoalReplacesTheFirstWhateverItsKind) {
    GoalPartRules goals;
    EXPECT_FALSE(goals.Place(1, GoalPartRules::Kind::Satellite));
    // Place hands back the id of the goal it pushed out, or nothing when there was none, so the
    // caller knows which part to take away.
    EXPECT_EQ(goals.Place(2, GoalPartRules::Kind::Quest), 1);
    EXPECT_EQ(goals.currentKind(), GoalPartRules::Kind::Quest);
    goals.Removed(1);  // the replaced one going later does not clear the new one
    EXPECT_EQ(goals.current(), 2);
    goals.Removed(2);
    EXPECT_FALSE(goals.current());
}

// A rocket of three parts on a 0.5 grid, its holder at the origin.
struct DragFixture {
    // Members are initialised in the order they are declared: the layout has to come before the
    // drag that is built on it and before the parts added to it.
    RocketLayout layout{BuilderGrid(0.5f, 0.5f)};
    BuilderDrag drag{layout};
    int a = layout.Add({0.f, 0.f});
    int b = layout.Add({0.5f, 0.f});
    int c = layout.Add({0.f, 0.5f});
};

TEST(BuilderDragTest, DragOnEmptySpaceMovesEveryPartByWholeCellsAndTheHolderStaysHome) {
    DragFixture f;
    ASSERT_TRUE(f.drag.Press({3.2f, 3.1f}, {}, false));
    f.drag.Drag({4.3f, 2.4f});
    f.drag.Frame();
    EXPECT_EQ(f.drag.carrier(), (Vec3{4.f, 2.f}));
    // The carrier sits on the grid, while axisPlus keeps the pointer's exact position.
    EXPECT_EQ(f.drag.axisPlus(), (Vec3{4.3f, 2.4f}));
    f.drag.Release();
    // The carrier went from (3, 3) to (4, 2): two cells right and two down, for every part.
    EXPECT_EQ(f.layout.Position(f.a), (Vec3{1.f, -1.f}));
    EXPECT_EQ(f.layout.Position(f.b), (Vec3{1.5f, -1.f}));
    EXPECT_EQ(f.layout.Position(f.c), (Vec3{1.f, -0.5f}));
    // The move ends up in the parts' own positions. Were the holder left displaced as well, the
    // rocket would be shifted twice.
    EXPECT_EQ(f.layout.holder(), Vec3{});
    EXPECT_FALSE(f.drag.carrier());
    EXPECT_FALSE(f.drag.holding());
}

TEST(BuilderDragTest, DragOnAPartMovesOnlyThatPart) {
    DragFixture f;
    // The pointer's cell goes from (0.5, 0) to (-0.5, -1). Part b stood in the first of these
    // cells and ends in the second.
    ASSERT_TRUE(f.drag.Press({0.6f, 0.1f}, {BuilderDrag::Hit::What::Part, f.b}, false));
    EXPECT_EQ(f.drag.draggingComponent(), f.b);
    f.drag.Drag({-0.1f, -0.9f});
    f.drag.Frame();
    f.drag.Release();
    EXPECT_EQ(f.layout.Position(f.b), (Vec3{-0.5f, -1.f}));
    EXPECT_EQ(f.layout.Position(f.a), Vec3{});
    EXPECT_FALSE(f.drag.draggingComponent());
}

TEST(BuilderDragTest, PressesThatMustNotDrag) {
    DragFixture f;
    EXPECT_FALSE(f.drag.Press({1.f, 1.f}, {}, true));  // flying
    // A press on some other collider is accepted and counts as holding, which is why the next
    // press is refused, yet it carries no part.
    ASSERT_TRUE(f.drag.Press({1.f, 1.f}, {BuilderDrag::Hit::What::OtherCollider}, false));
    EXPECT_FALSE(f.drag.Press({1.f, 1.f}, {}, false));  // already holding
    f.drag.Drag({5.f, 5.f});
    f.drag.Frame();
    f.drag.Release();
    EXPECT_EQ(f.layout.Position(f.a), Vec3{});
    EXPECT_EQ(f.layout.holder(), Vec3{});
}

TEST(BuilderDragTest, APartRemovedMidDragIsNeverTouchedAgain) {
    DragFixture f;
    ASSERT_TRUE(f.drag.Press({0.1f, 0.6f}, {BuilderDrag::Hit::What::Part, f.c}, false));
    // The part leaves the layout first and the drag is told afterwards, while the pointer is still
    // down. The later Drag, Frame and Release must then cope with an id that no longer exists.
    f.layout.Remove(f.c);
    f.drag.PartRemoved(f.c);
    f.drag.Drag({2.f, 2.f});
    f.drag.Frame();
    f.drag.Release();
    EXPECT_FALSE(f.layout.Contains(f.c));  // not brought back by the move
    EXPECT_EQ(f.layout.parts().size(), 2u);
    EXPECT_FALSE(f.drag.carrier());
    EXPECT_FALSE(f.drag.holding());
}

TEST(RocketLayoutTest, MoveToLeftShiftsAndSnapsAgain) {
    RocketLayout layout{BuilderGrid(0.5f, 0.5f)};
    const int p = layout.Add({0.4f, 0.f});  // snaps to 0
    const int q = layout.Add({0.3f, 1.f});  // 0 as well
    layout.SetPosition(q, {0.35f, 1.f});    // off the grid, as a dropped part might be
    layout.MoveToLeft();
    EXPECT_EQ(layout.Position(p), Vec3{});
    // Snap alone would take 0.35 down to 0, on the column of p; the part ends at 0.5, the nearer
    // grid line.
    EXPECT_EQ(layout.Position(q), (Vec3{0.5f, 1.f}));
}

}  // namespace
