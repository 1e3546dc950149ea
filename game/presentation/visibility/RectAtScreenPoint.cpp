/*
 * Converts the transform's position from screen pixels to the parent's local units, then writes it
 * back as an anchored position. On-screen points are clamped so the box fits the parent;
 * off-screen ones keep their place and have their graphics disabled.
 */
#include "game/presentation/visibility/RectAtScreenPoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RectAtScreenPoint::Update(float) {
    auto* rt = gameObject().GetComponent<sa::RectTransform>();
    const sa::GameObject* parent = gameObject().parent();
    if (!rt || !parent) return;
    const sa::UiFrame frame = sa::RectTransform::FrameOf(*parent);
    // The scale divides below, so zero must not get through.
    if (!frame.valid || frame.scale.x <= 0.f || frame.scale.y <= 0.f) return;
    const sa::Vec3 p = transform().position();
    sa::Vec2 local{(p.x - frame.origin.x) / frame.scale.x, (p.y - frame.origin.y) / frame.scale.y};
    const bool onScreen = p.x >= 0.f && p.y >= 0.f && p.x <= float(sa::Screen::width()) &&
                          p.y <= float(sa::Screen::height());
    if (onScreen) {
        const sa::Vec2 half{rt->sizeDelta().x / 2.f, rt->sizeDelta().y / 2.f};
        const sa::Rect r = frame.rect;
        // The inner max keeps the clamp bounds in order when the box is wider than its parent: for
        // a parent from 0 to 100 and a box of 140, both bounds become 70.
        local.x = std::clamp(local.x, r.x + half.x, std::max(r.x + half.x, r.xMax() - half.x));
        local.y = std::clamp(local.y, r.y + half.y, std::max(r.y + half.y, r.yMax() - half.y));
    }
    // Nothing of a box sent off the screen would show: it is not drawn there.
    for (sa::Graphic* g : gameObject().GetComponents<sa::Graphic>()) g->SetEnabled(onScreen);
    // Anchored to the parent's lower corner, hence the subtraction of the rect's origin below.
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({local.x - frame.rect.x, local.y - frame.rect.y});
}

}  // namespace game
