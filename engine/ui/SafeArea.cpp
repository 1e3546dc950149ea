#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sa {

void SafeArea::Refresh() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Rect canvasPx = canvas->pixelRect();
    if (canvasPx.w <= 0.f || canvasPx.h <= 0.f) return;  // a zero-sized window: keep the last fit
    const Rect safe = Screen::safeArea();
    rt->SetAnchors({(safe.x - canvasPx.x) / canvasPx.w, (safe.y - canvasPx.y) / canvasPx.h},
                   {(safe.xMax() - canvasPx.x) / canvasPx.w, (safe.yMax() - canvasPx.y) / canvasPx.h});
    rt->SetAnchoredPosition({});
    rt->SetSizeDelta({});
}

}  // namespace sa
