/*
 * Scrolls by moving the content's anchoredPosition; no separate offset is stored. Measure derives
 * the current offset and its limit from the two rects, and SetScrollOffset applies the difference.
 * Drags and Clamp both go through SetScrollOffset, so the limits hold for each.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace sa {

void ScrollList::SetContent(RectTransform* content) {
    content_ = Handle<RectTransform>(content);
}

RectTransform* ScrollList::content() const {
    if (RectTransform* c = content_.get()) return c;
    const GameObject& o = gameObject();
    for (size_t i = 0; i < o.childCount(); ++i) {
        if (auto* rt = o.child(i)->GetComponent<RectTransform>()) return rt;
    }
    return nullptr;
}

void ScrollList::Measure(float& offset, float& maxOffset) const {
    offset = maxOffset = 0.f;
    RectTransform* c = content();
    if (!c) return;
    // Work in the window's own units: a unit frame at the window's pivot.
    UiFrame view;
    // With origin 0 and scale 1, ScreenRect below yields window units rather than pixels, with the
    // content's own local scale included.
    view.valid = true;
    view.rect = RectTransform::FrameOf(gameObject()).rect;
    const UiFrame cf = RectTransform::ChildFrame(view, c->gameObject());
    const Rect cr = cf.ScreenRect();
    offset = cr.yMax() - view.rect.yMax();
    // Content 1000 high in a window 400 high may scroll 600; content shorter than the window gets
    // 0 and stays at the top.
    maxOffset = std::max(0.f, cr.h - view.rect.h);
}

float ScrollList::scrollOffset() const {
    float offset, maxOffset;
    Measure(offset, maxOffset);
    return offset;
}

void ScrollList::SetScrollOffset(float target) {
    RectTransform* c = content();
    if (!c || std::isnan(target)) return;
    float offset, maxOffset;
    Measure(offset, maxOffset);
    const float want = std::clamp(target, 0.f, maxOffset);
    if (want == offset) return;
    Vec2 p = c->anchoredPosition();
    // Moving the anchored position by a unit moves the content's top by a unit, whatever its
    // anchors, so adding the difference is enough.
    p.y += want - offset;
    c->SetAnchoredPosition(p);
}

void ScrollList::OnDrag(const PointerEvent& e) {
    const UiFrame f = RectTransform::FrameOf(gameObject());
    if (!f.valid || f.scale.y == 0.f) return;
    // Pixels become canvas units: a delta of 30 at scale 2 scrolls by 15. A zero scale has
    // returned above, before this division.
    SetScrollOffset(scrollOffset() + e.delta.y / f.scale.y);
}

void ScrollList::Draw(UiPainter& painter, const UiFrame& frame) {
    painter.FillRect(frame.ScreenRect(), shownColor());
}

}  // namespace sa
