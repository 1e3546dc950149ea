/*
 * Adds the news strip under the HUD's top bar: a badge and a clipped window with one line of text.
 * News and NewsTickerScroll both sit on the strip and share that one label, so a change to it
 * touches both.
 */
#include "scenes/main/NewsTicker.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollList.h"
#include "game/agency/news/News.h"
#include "game/agency/news/NewsTickerScroll.h"
#include "game/core/translation/TextTranslater.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {
constexpr float kStripWidth = 1016.f, kStripHeight = 84.f, kBadge = 64.f;
}  // namespace

void BuildNewsTicker(sa::World& world) {
    sa::GameObject* safe = world.FindPath("HUD/SafeArea");
    // Without the HUD the strip has no parent, so the ticker is left out and the scene goes on
    // building.
    if (!safe) {
        sa::Log::Error("<color=red>Fail</color> the news ticker needs HUD/SafeArea");
        return;
    }
    // Just below the top bar (32 px margin + 300 px bar), clear of it by 16 px.
    sa::GameObject* strip =
        MakeRect(safe, "NewsTicker", anchor::kTop, {0.f, -348.f}, {kStripWidth, kStripHeight});
    AddPanel(strip);
    AddImage(MakeRect(strip, "Badge", anchor::kLeft, {12.f, 0.f}, {kBadge, kBadge}), sa::Color::White(),
             "news_badge");

    // The text runs inside a window that clips it; the window takes no touches.
    const float left = 12.f + kBadge + 16.f;
    // The window starts at 12 + 64 + 16 = 92 and is 1016 - 92 - 24 = 900 wide.
    sa::GameObject* window =
        MakeRect(strip, "Window", anchor::kLeft, {left, 0.f}, {kStripWidth - left - 24.f, 64.f});
    window->AddComponent<sa::ScrollList>()->SetRaycastTarget(false);
    sa::Label* text = AddLabel(MakeRect(window, "Text", anchor::kLeft, {0.f, 0.f}, {10.f, 64.f}),
                               "News: Scientist says this year could have a new solar storm",
                               type::kSmall + 4.f, palette::kText, false, sa::UiAlign::MiddleLeft);
    // The label's box is only 10 wide, so wrapping would break the headline into many lines.
    text->SetWrap(false);
    text->gameObject().AddComponent<game::TextTranslater>();

    auto* news = strip->AddComponent<game::News>();
    news->newsText = sa::Handle<sa::Label>(text);
    auto* scroll = strip->AddComponent<game::NewsTickerScroll>();
    scroll->label = sa::Handle<sa::Label>(text);
    // The scroller's strip is the 900-wide window, not the whole panel called strip here.
    scroll->strip = sa::Handle<sa::RectTransform>(window->GetComponent<sa::RectTransform>());
}

namespace {
// One above kHud, as the HUD must already stand; at an equal order the names would decide.
const bool kRegistered = MainSceneParts::Add({"NewsTicker", order::kHud + 1, BuildNewsTicker});
}  // namespace

}  // namespace scenes
