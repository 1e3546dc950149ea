#include "engine/ui/FullBleed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace sa {

void FullBleed::Refresh() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    const GameObject* parent = gameObject().parent();
    if (!parent) return;
    const UiFrame pf = RectTransform::FrameOf(*parent);
    const Rect p = pf.ScreenRect();
    if (!pf.valid || p.w <= 0.f || p.h <= 0.f) return;  // a zero-sized parent: keep the last fit
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // Anchors beyond 0..1 reach outside the parent; a flipped parent scale is not a case here.
    rt->SetAnchors({(0.f - p.x) / p.w, (0.f - p.y) / p.h}, {(sw - p.x) / p.w, (sh - p.y) / p.h});
    rt->SetAnchoredPosition({});
    rt->SetSizeDelta({});
}

}  // namespace sa
