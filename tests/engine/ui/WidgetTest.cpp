/*
 * Plays touches and typed text into UI widgets through the shared scene and checks what they
 * report back. The input helpers queue one event and then run one frame, so a widget has reacted
 * by the time the next line reads it. Positions are canvas units that match pixels on the 1080 x
 * 1920 screen, with y growing upwards. Steps within a test build on each other: a scroll offset, a
 * focus or a text left by one step is where the next one starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Bar.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiScene.h"

namespace sa::test {
namespace {

using WidgetTest = UiScene;

TEST_F(WidgetTest, SliderFollowsTheFingerWithinItsRange) {
    // 400 px wide from x = 340 to 740.
    auto* s = Box("Volume", {540.f, 960.f}, {400.f, 40.f})->AddComponent<Slider>();
    s->SetRange(0.f, 10.f);
    s->SetWholeNumbers(true);
    std::vector<float> changes;
    s->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // (440 - 340) / 400 * 10 = 2.5. Rounding half to even would give 2 here, while the 7.5 reached
    // by the next move gives 8 under both rules, so this is the step that pins half up.
    Press({440.f, 960.f});  // a quarter in: 2.5 rounds to a whole number, half up
    EXPECT_EQ(s->value(), 3.f);
    MoveTo({640.f, 960.f});
    EXPECT_EQ(s->value(), 8.f);
    // x = 641 gives 7.525, which rounds to 8 again, so the listener is not called a second time
    // for the same value.
    MoveTo({641.f, 1200.f});  // off the slider, still dragging it
    MoveTo({2000.f, 1200.f});
    EXPECT_EQ(s->value(), 10.f);
    Release({2000.f, 1200.f});
    // Three entries for four positions: listeners hear changes of the rounded value, not moves,
    // and the release adds none.
    EXPECT_EQ(changes, (std::vector<float>{3.f, 8.f, 10.f}));

    // NaN is dropped and the old value kept; clamping alone would not catch it, since comparisons
    // with NaN are false.
    s->SetValue(std::nanf(""));
    EXPECT_EQ(s->value(), 10.f);
    // The tap lands on the left end, which would set 0 if the slider still took input.
    s->SetInteractable(false);
    Tap({340.f, 960.f});
    EXPECT_EQ(s->value(), 10.f);
}

TEST_F(WidgetTest, SwitchTogglesOnTapAndBarsReadSafely) {
    auto* sw = Box("Sound", {540.f, 960.f}, {160.f, 80.f})->AddComponent<Switch>();
    std::vector<bool> seen;
    sw->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap({540.f, 960.f});
    Tap({540.f, 960.f});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    Bar bar;
    struct Case {
        float value, max, want;
    } cases[] = {
        {5.f, 10.f, 0.5f}, {15.f, 10.f, 1.f}, {-1.f, 10.f, 0.f}, {5.f, 0.f, 0.f}, {std::nanf(""), 10.f, 0.f}};
    // One bar is reused, so its fraction is read only after both value and max are set. A max of 0
    // and a NaN value must both give 0, as the plain division would yield infinity or NaN.
    for (const auto& c : cases) {
        bar.SetValue(c.value);
        bar.SetMax(c.max);
        EXPECT_EQ(bar.fraction(), c.want) << c.value << " of " << c.max;
    }
}

TEST_F(WidgetTest, ScrollListDragsClampsAndClipsItsButtons) {
    // A 400-unit-high window at y 760..1160 over a list of ten 100-unit rows.
    GameObject* view = Box("List", {540.f, 960.f}, {600.f, 400.f});
    auto* list = view->AddComponent<ScrollList>();
    GameObject* content = world.CreateObject("Content", view);
    auto* crt = content->AddComponent<RectTransform>();
    // Stretched across the window's width and hung from its top edge, so the content grows
    // downwards as the layout gives it height.
    crt->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    crt->SetPivot({0.5f, 1.f});
    crt->SetSizeDelta({0.f, 0.f});
    // Fitting makes the content as high as its rows, 10 * 100 = 1000; the cross size gives the
    // rows, created with width 0, a width that can be tapped.
    auto* layout = content->AddComponent<VerticalLayout>();
    layout->fitToContent = true;
    layout->controlChildCrossSize = true;
    std::vector<int> clicks(10, 0);
    for (int i = 0; i < 10; ++i) {
        GameObject* row = world.CreateObject("Row" + std::to_string(i), content);
        row->AddComponent<RectTransform>()->SetSizeDelta({0.f, 100.f});
        row->AddComponent<Image>();
        row->AddComponent<Button>()->onClick.AddListener([&clicks, i] { ++clicks[i]; });
    }
    // The layout works during a frame, so the content's height and row positions can be read only
    // after one.
    Frame();
    ASSERT_NEAR(crt->size().y, 1000.f, 0.01f);

    // Row 5 is below the window: a tap where it would be reaches nothing in the list.
    EXPECT_NEAR(UiQuery::ScreenPointOf(*content->child(5))->y, 610.f, 0.01f);
    // Row 5 spans 500 to 600 below the top at 1160, so its centre is y = 610, under the window's
    // lower edge at 760.
    Tap({540.f, 610.f});
    EXPECT_EQ(clicks[5], 0);

    // A drag starting on a row scrolls the list and does not click the row.
    Press({540.f, 810.f});
    // The press at y = 810 is on row 3, which then travels up with the finger. The release is
    // still over that row, so only the drag itself keeps it from being clicked.
    MoveTo({540.f, 910.f});
    MoveTo({540.f, 1010.f});
    Release({540.f, 1010.f});
    EXPECT_NEAR(list->scrollOffset(), 200.f, 0.01f);
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), 1), 0);
    // With the offset at 200 the centre of row 5 has risen from 610 to 810, inside the window.
    TapObject(*content->child(5));  // now in view
    EXPECT_EQ(clicks[5], 1);

    // Flung past either end, it stops at the ends.
    Press({540.f, 800.f});
    MoveTo({540.f, 3000.f});
    Release({540.f, 3000.f});
    // The furthest offset is content less window, 1000 - 400 = 600.
    EXPECT_NEAR(list->scrollOffset(), 600.f, 0.01f);
    Press({540.f, 1100.f});
    MoveTo({540.f, -3000.f});
    Release({540.f, -3000.f});
    EXPECT_NEAR(list->scrollOffset(), 0.f, 0.01f);

    // Rows removed: the list shrinks and the offset stays within it.
    list->SetScrollOffset(600.f);
    // Inactive rows take no room in the layout. Three rows make 300 units, less than the 400-unit
    // window, so the only offset left is 0 once the frame has run.
    for (int i = 9; i >= 3; --i) content->child(static_cast<size_t>(i))->SetActive(false);
    Frame();
    EXPECT_NEAR(list->scrollOffset(), 0.f, 0.01f);
}

TEST_F(WidgetTest, InputFieldTypesWithinItsLimitAndSubmits) {
    auto* field = Box("Name", {540.f, 960.f}, {600.f, 120.f})->AddComponent<InputField>();
    field->SetCharacterLimit(6);
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    Frame();

    Input::Get().Type("abc");
    Frame();
    EXPECT_EQ(field->text(), "") << "typing before the field is focused goes nowhere";

    // The "abc" typed earlier is not held back for the field: the first case below expects "Ab"
    // alone.
    Tap({540.f, 960.f});
    ASSERT_TRUE(field->focused());
    // The cases run in order on one field, so `want` is the whole text so far. Lengths are in
    // UTF-16 units against the limit of 6: "Ab" is 2, the accent makes 3, the emoji 5 and "x" 6.
    // The second emoji would need 8 and is left out whole.
    struct Case {
        const char* what;
        std::string typed;
        bool backspace;
        std::string want;
    } cases[] = {
        {"plain", "Ab", false, "Ab"},
        {"accent counts one unit", "\xC3\xA9", false, "Ab\xC3\xA9"},
        {"control characters dropped", "\n\t", false, "Ab\xC3\xA9"},
        {"emoji counts two units", "\xF0\x9F\x9A\x80", false, "Ab\xC3\xA9\xF0\x9F\x9A\x80"},
        {"a pair that would pass the limit is not split", "x\xF0\x9F\x9A\x80", false,
         "Ab\xC3\xA9\xF0\x9F\x9A\x80x"},
        {"full: nothing more", "yz", false, "Ab\xC3\xA9\xF0\x9F\x9A\x80x"},
        {"backspace takes one character", "", true, "Ab\xC3\xA9\xF0\x9F\x9A\x80"},
        {"and whole characters", "", true, "Ab\xC3\xA9"},
        {"malformed bytes become replacement characters", "\xFF", false, "Ab\xC3\xA9\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        if (!c.typed.empty()) Input::Get().Type(c.typed);
        if (c.backspace) Input::Get().Backspace();
        Frame();
        EXPECT_EQ(field->text(), c.want) << c.what;
    }
    EXPECT_EQ(*UiQuery::TextOf(field->gameObject()), field->text());

    Input::Get().Submit();
    Frame();
    EXPECT_EQ(submitted, (std::vector<std::string>{field->text()}));
    EXPECT_FALSE(field->focused());

    // The on-screen keyboard appends without focus; a tap elsewhere ends typing.
    field->SetText("");
    field->Append("KEY");
    EXPECT_EQ(field->text(), "KEY");
    // The first tap focuses the field again, so that the second, outside its box, has a focus to
    // take away.
    Tap({540.f, 960.f});
    Tap({100.f, 100.f});
    EXPECT_FALSE(field->focused());
    Input::Get().Type("zz");
    Frame();
    EXPECT_EQ(field->text(), "KEY");
}

TEST_F(WidgetTest, InputFieldDropsWhatItsFilterRefuses) {
    auto* field = Box("Name", {540.f, 960.f}, {600.f, 120.f})->AddComponent<InputField>();
    field->SetCharacterLimit(4);
    field->SetCharacterFilter([](char32_t cp) { return cp != U'x' && cp != U'\U0001F680'; });
    Frame();
    // The filter runs before the limit: unfiltered, "ax" and the emoji would use up all 4 units
    // and "b" would be lost. The literal is split because "b" would otherwise be read as part of
    // the hex escape.
    field->Append("ax\xF0\x9F\x9A\x80" "b");  // a refused character takes no room under the limit
    EXPECT_EQ(field->text(), "ab");
    // Cutting to 4 units first would leave "xxcd" and then "cd".
    field->SetText("xxcdefx");
    EXPECT_EQ(field->text(), "cdef");
}

}  // namespace
}  // namespace sa::test
