/*
 * Converts between screen pixels and canvas layout using the frame that RectTransform computes for
 * an object. The getters report an object without a valid frame as nullopt, or as scale 1, and
 * Place leaves such cases untouched.
 */
#include "game/presentation/effects/ScreenPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::optional<sa::Vec2> ScreenPlacement::PivotOf(const sa::GameObject& object) {
    const sa::UiFrame f = sa::RectTransform::FrameOf(object);
    if (!f.valid) return std::nullopt;
    return f.origin;
}

std::optional<sa::Vec2> ScreenPlacement::CentreOf(const sa::GameObject& object) {
    const sa::UiFrame f = sa::RectTransform::FrameOf(object);
    if (!f.valid) return std::nullopt;
    const sa::Rect r = f.ScreenRect();
    return sa::Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

void ScreenPlacement::Place(sa::GameObject& object, sa::Vec2 screen) {
    auto* rt = object.GetComponent<sa::RectTransform>();
    const sa::GameObject* parent = object.parent();
    if (!rt || !parent) return;
    const sa::UiFrame pf = sa::RectTransform::FrameOf(*parent);
    // Both scales are divisors below.
    if (!pf.valid || pf.scale.x == 0.f || pf.scale.y == 0.f) return;
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    // Undoes the parent's frame, then measures from its bottom-left corner. With origin x 400,
    // scale 2 and rect.x -200, screen x 100 gives (100 - 400) / 2 + 200 = 50 canvas units.
    rt->SetAnchoredPosition({(screen.x - pf.origin.x) / pf.scale.x - pf.rect.x,
                             (screen.y - pf.origin.y) / pf.scale.y - pf.rect.y});
}

float ScreenPlacement::ScaleOf(const sa::GameObject& object) {
    const sa::UiFrame f = sa::RectTransform::FrameOf(object);
    return f.valid && f.scale.y > 0.f ? f.scale.y : 1.f;
}

}  // namespace game
