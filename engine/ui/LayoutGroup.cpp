/*
 * Shared helpers for layout groups: one gathers the children to place, the other positions a child
 * from the group's top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace sa {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const GameObject& o = gameObject();
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (!c || !c->activeSelf() || c->destroyed()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float yDown, float w, float h) {
    const Vec2 pv = child.pivot();
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    child.SetSizeDelta({w, h});
    // Anchored positions refer to the pivot, with y up: a 100x40 child with a centred pivot at
    // (10, 20) gets (60, -40).
    child.SetAnchoredPosition({x + pv.x * w, -yDown - (1.f - pv.y) * h});
}

}  // namespace sa
