/*
 * Places children one after another along one axis. Their sizes are measured first, the group is
 * resized to the total if asked, and then each child is placed at a running position that advances
 * by its size plus the spacing.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace sa {

void LinearLayout::Relayout() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    const auto kids = LayoutChildren();
    std::vector<Vec2> sizes;
    sizes.reserve(kids.size());
    float along = 0.f;
    for (auto* k : kids) {
        sizes.push_back(k->size());
        along += vertical_ ? sizes.back().y : sizes.back().x;
    }
    // The count is unsigned, so taking 1 from an empty list would wrap to a huge number.
    if (!kids.empty()) along += spacing * static_cast<float>(kids.size() - 1);
    const float padAlong = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    Rect r = self->rect();
    if (fitToContent) {
        const float want = along + padAlong;
        Vec2 sd = self->sizeDelta();
        if (vertical_) {
            sd.y += want - r.h;
        } else {
            sd.x += want - r.w;
        }
        self->SetSizeDelta(sd);
        // Read again because the free space below depends on the fitted size.
        r = self->rect();
    }
    // With 300 inside, a line of 200 and an alignment factor of 0.5, the first child starts 50
    // past the padding.
    const float innerW = r.w - padding.left - padding.right;
    const float innerH = r.h - padding.top - padding.bottom;
    // Free space along the line is shared out by the alignment; across it, per child.
    float pos = vertical_ ? padding.top + (innerH - along) * AlignYFromTop(childAlignment)
                          : padding.left + (innerW - along) * AlignX(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        if (vertical_) {
            if (controlChildCrossSize) s.x = innerW;
            Place(*kids[i], padding.left + (innerW - s.x) * AlignX(childAlignment), pos, s.x, s.y);
            pos += s.y + spacing;
        } else {
            if (controlChildCrossSize) s.y = innerH;
            Place(*kids[i], pos, padding.top + (innerH - s.y) * AlignYFromTop(childAlignment), s.x, s.y);
            pos += s.x + spacing;
        }
    }
}

}  // namespace sa
