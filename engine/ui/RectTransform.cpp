/*
 * Resolves anchors, pivot and offsets into frames: FrameOf climbs to the nearest canvas, then
 * ChildFrame composes one level at a time on the way back down. Nothing is cached here, so each
 * query repeats the climb. An object with its own canvas starts afresh from that canvas's root
 * frame.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace sa {

void RectTransform::Stretch() {
    anchorMin_ = {0.f, 0.f};
    anchorMax_ = {1.f, 1.f};
    anchoredPosition_ = {};
    sizeDelta_ = {};
}

UiFrame RectTransform::FrameOf(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->RootFrame();
    const GameObject* parent = object.parent();
    if (!parent) return {};
    const UiFrame pf = FrameOf(*parent);
    if (!pf.valid) return {};
    return ChildFrame(pf, object);
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent, const GameObject& child) {
    if (const auto* canvas = child.GetComponent<Canvas>()) return canvas->RootFrame();
    UiFrame f;
    f.valid = parent.valid;
    Vec2 pivotPos{};  // in the parent's local units
    if (const auto* rt = child.GetComponent<RectTransform>()) {
        const Rect& p = parent.rect;
        const Vec2 amin{p.x + rt->anchorMin_.x * p.w, p.y + rt->anchorMin_.y * p.h};
        const Vec2 amax{p.x + rt->anchorMax_.x * p.w, p.y + rt->anchorMax_.y * p.h};
        // With equal anchors the span is zero and sizeDelta is the size itself; anchors 0 to 1 in
        // a parent 300 wide with sizeDelta.x -20 give 280.
        const float w = amax.x - amin.x + rt->sizeDelta_.x;
        const float h = amax.y - amin.y + rt->sizeDelta_.y;
        pivotPos = {amin.x + (amax.x - amin.x) * rt->pivot_.x + rt->anchoredPosition_.x,
                    amin.y + (amax.y - amin.y) * rt->pivot_.y + rt->anchoredPosition_.y};
        // The pivot is the local origin, so local scale grows the box about it.
        f.rect = {-rt->pivot_.x * w, -rt->pivot_.y * h, w, h};
    }
    const Vec3& s = child.transform().localScale();
    f.origin = parent.ToScreen(pivotPos);
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return f;
}

}  // namespace sa
