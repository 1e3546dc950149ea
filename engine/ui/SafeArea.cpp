/*
 * Fits the object to the part of the device's safe area that lies within its canvas. Refresh
 * measures everything in screen pixels, then writes the result as anchors with no offset or extra
 * size, adding a RectTransform if the object has none.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sa {

void SafeArea::Refresh() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const GameObject* parent = gameObject().parent();
    if (!canvas || !parent) return;
    const Rect canvasPx = canvas->pixelRect();
    const Rect parentPx = RectTransform::FrameOf(*parent).ScreenRect();
    if (parentPx.w <= 0.f || parentPx.h <= 0.f) return;  // a zero-sized window: keep the last fit
    // Kept inside the canvas too: on a wide screen the interface stays in its column.
    const Rect screenSafe = Screen::safeArea();
    const float x0 = std::max(screenSafe.x, canvasPx.x), y0 = std::max(screenSafe.y, canvasPx.y);
    const float x1 = std::min(screenSafe.xMax(), canvasPx.xMax());
    const float y1 = std::min(screenSafe.yMax(), canvasPx.yMax());
    // Dividing by the parent's pixel size gives fractions: a parent at x 0, 1000 wide, with a safe
    // span of 50 to 950 gets 0.05 and 0.95. Taking the max with x0 and y0 turns an empty overlap
    // into zero size instead of a reversed rect.
    rt->SetAnchors({(x0 - parentPx.x) / parentPx.w, (y0 - parentPx.y) / parentPx.h},
                   {(std::max(x0, x1) - parentPx.x) / parentPx.w, (std::max(y0, y1) - parentPx.y) / parentPx.h});
    rt->SetAnchoredPosition({});
    rt->SetSizeDelta({});
}

}  // namespace sa
