#include <gtest/gtest.h>

#include "engine/ui/GridLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiScene.h"

namespace sa::test {
namespace {

using LayoutTest = UiScene;

TEST_F(LayoutTest, VerticalListStacksActiveChildrenAndRelaysOutOnChange) {
    // A 500 x 800 list centred at (540, 960): top edge at y 1360, left edge at x 290.
    GameObject* list = Box("List", {540.f, 960.f}, {500.f, 800.f});
    auto* layout = list->AddComponent<VerticalLayout>();
    layout->padding = {10.f, 10.f, 20.f, 0.f};
    layout->spacing = 5.f;
    layout->childAlignment = UiAlign::UpperCenter;
    std::vector<GameObject*> rows;
    for (float h : {100.f, 50.f, 80.f}) rows.push_back(Box("Row", {0.f, 0.f}, {200.f, h}, list));
    auto topsAndCentres = [&] {
        std::vector<Vec2> out;
        for (auto* r : rows) {
            if (!r->activeSelf()) continue;
            const Rect s = r->GetComponent<RectTransform>()->ScreenRect();
            out.push_back({s.center().x, s.yMax()});
        }
        return out;
    };
    Frame();
    EXPECT_EQ(topsAndCentres(), (std::vector<Vec2>{{540.f, 1340.f}, {540.f, 1235.f}, {540.f, 1180.f}}));

    rows[1]->SetActive(false);  // hidden rows leave no gap
    Frame();
    EXPECT_EQ(topsAndCentres(), (std::vector<Vec2>{{540.f, 1340.f}, {540.f, 1235.f}}));

    // Switched off, changed, switched on: laid out again at once.
    list->SetActive(false);
    rows[1]->SetActive(true);
    rows.push_back(Box("Row", {0.f, 0.f}, {200.f, 40.f}, list));
    list->SetActive(true);
    EXPECT_EQ(topsAndCentres(),
              (std::vector<Vec2>{{540.f, 1340.f}, {540.f, 1235.f}, {540.f, 1180.f}, {540.f, 1095.f}}));
}

// A frame lays out only the branches holding a group, innermost first: a list that fits its content
// is sized before the list around it stacks it, even below a plain panel.
TEST_F(LayoutTest, NestedListsBelowAPlainPanelLayOutInnermostFirst) {
    GameObject* panel = Box("Panel", {540.f, 960.f}, {600.f, 1000.f});
    GameObject* outer = Box("Outer", {300.f, 500.f}, {500.f, 800.f}, panel);  // top edge at y 1360
    auto* outerLayout = outer->AddComponent<VerticalLayout>();
    outerLayout->childAlignment = UiAlign::UpperCenter;
    GameObject* inner = Box("Inner", {0.f, 0.f}, {200.f, 10.f}, outer);
    auto* innerLayout = inner->AddComponent<VerticalLayout>();
    innerLayout->fitToContent = true;
    for (int i = 0; i < 2; ++i) Box("Row", {0.f, 0.f}, {200.f, 100.f}, inner);
    GameObject* after = Box("After", {0.f, 0.f}, {200.f, 50.f}, outer);
    Frame();
    EXPECT_EQ(inner->GetComponent<RectTransform>()->ScreenRect().h, 200.f);
    EXPECT_EQ(after->GetComponent<RectTransform>()->ScreenRect().yMax(), 1160.f);
}

TEST_F(LayoutTest, GridFillsRowsByColumnsThatFit) {
    GameObject* grid = Box("Grid", {540.f, 960.f}, {450.f, 600.f});  // left 315, top 1260
    auto* g = grid->AddComponent<GridLayout>();
    g->cellSize = {100.f, 100.f};
    g->spacing = {10.f, 20.f};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box("Cell", {0.f, 0.f}, {1.f, 1.f}, grid));
    Frame();
    // (450 + 10) / 110 = 4 columns.
    const Vec2 want[] = {{365.f, 1210.f}, {475.f, 1210.f}, {585.f, 1210.f}, {695.f, 1210.f}, {365.f, 1090.f}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(*UiQuery::ScreenPointOf(*cells[i]), want[i]) << "cell " << i;
    }
}

}  // namespace
}  // namespace sa::test
