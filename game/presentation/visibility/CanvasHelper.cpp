#include "game/presentation/visibility/CanvasHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CanvasHelper::Awake() {
    helpers.emplace_back(this);
    Record();
    Fit();
}

void CanvasHelper::OnDestroy() {
    std::erase_if(helpers, [this](const sa::Handle<CanvasHelper>& h) { return !h || h.get() == this; });
}

void CanvasHelper::Record() {
    lastPortrait_ = sa::Screen::portrait();
    lastWidth_ = sa::Screen::width();
    lastHeight_ = sa::Screen::height();
    lastSafeArea_ = sa::Screen::safeArea();
}

void CanvasHelper::Fit() {
    sa::GameObject* area = gameObject().Find("SafeArea");
    if (!area) return;
    auto* rt = area->GetComponent<sa::RectTransform>();
    const auto* canvas = gameObject().GetComponent<sa::Canvas>();
    if (!rt || !canvas) return;
    // Our canvases keep their aspect and sit centred, so the safe area is taken relative to the
    // canvas's own rect rather than to the screen's corner.
    const sa::Rect c = canvas->pixelRect();
    if (c.w <= 0.f || c.h <= 0.f) return;  // a zero-sized window: keep the last fit
    const sa::Rect& s = lastSafeArea_;
    rt->SetAnchors({(s.x - c.x) / c.w, (s.y - c.y) / c.h}, {(s.xMax() - c.x) / c.w, (s.yMax() - c.y) / c.h});
}

void CanvasHelper::Update(float) {
    std::erase_if(helpers, [](const sa::Handle<CanvasHelper>& h) { return !h; });
    if (helpers.empty() || helpers.front().get() != this) return;
    if (sa::Screen::safeArea() == lastSafeArea_) return;
    Record();
    for (const auto& h : helpers) h->Fit();
}

}  // namespace game
