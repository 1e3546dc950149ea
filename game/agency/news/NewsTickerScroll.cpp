/*
 * Slides the label leftwards each frame and drives the news queue in step with it: BeginRun shows
 * the front text and measures it, and the end of a run pops it. The running_ flag joins the two,
 * so the next text is read on the following frame, after the pop.
 */
#include "game/agency/news/NewsTickerScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Utf8.h"
#include "game/agency/news/News.h"

namespace game {

void NewsTickerScroll::Update(float dt) {
    sa::Label* text = label.get();
    sa::RectTransform* area = strip.get();
    if (!text || !area) return;
    News* news = News::GetNews();
    if (!running_) BeginRun(news);

    x_ -= speed * dt;
    // With a width of 300 and a gap of 80 the run ends once x_ drops below -380. On a strip 1000
    // wide that is 1380 units, about 7.7 seconds at speed 180.
    if (x_ + width_ + gap < 0.f) {
        if (news) news->Pop();
        running_ = false;
    }
    if (auto* rect = text->gameObject().GetComponent<sa::RectTransform>()) {
        rect->SetAnchoredPosition({x_, rect->anchoredPosition().y});
        rect->SetSizeDelta({width_, rect->sizeDelta().y});
    }
}

// Show must come before the measuring, which reads the label's current text. Update has already
// checked that label and strip exist.
void NewsTickerScroll::BeginRun(News* news) {
    if (news) news->Show();
    width_ = TextWidth();
    x_ = strip->size().x;
    running_ = true;
}

float NewsTickerScroll::TextWidth() const {
    const sa::Label& text = *label;
    // A font size below 1 would be cut to 0, so at least 1 is requested.
    const int size = std::max(1, static_cast<int>(text.fontSize()));
    if (auto font = sa::FontLibrary::Default().Get(text.bold(), size); font && font->ok())
        return static_cast<float>(font->Measure(text.text()));
    // No font to measure with: a fair average advance.
    size_t letters = 0;
    // Decode moves i past one character, so letters counts characters rather than bytes. Twenty of
    // them at size 30 give a width of 360.
    for (size_t i = 0; i < text.text().size(); ++letters) sa::Utf8::Decode(text.text(), i);
    return 0.6f * text.fontSize() * static_cast<float>(letters);
}

}  // namespace game
