/*
 * Lays the active children out in rows of equal cells. The column count is fixed or derived from
 * the inner width, the block of cells is sized, the group's height is fitted to it if asked, and
 * the alignment then shares out the space left over.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace sa {

void GridLayout::Relayout() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    const auto kids = LayoutChildren();
    Rect r = self->rect();
    const float innerW = r.w - padding.left - padding.right;
    int cols = columns;
    if (cols <= 0) {
        const float step = cellSize.x + spacing.x;
        // N cells need only N-1 gaps, so one gap is added to the width: 320 wide with cells of 100
        // and gaps of 10 gives 330 / 110 = 3.
        cols = step > 0.f ? static_cast<int>(std::floor((innerW + spacing.x) / step)) : 1;
    }
    cols = std::max(1, cols);
    const int n = static_cast<int>(kids.size());
    const int usedCols = std::min(cols, std::max(n, 1));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    const float blockH = rows == 0 ? 0.f : rows * cellSize.y + (rows - 1) * spacing.y;
    if (fitToContent) {
        Vec2 sd = self->sizeDelta();
        // Changes the height by the difference only; the rect is then read again for the offsets
        // below.
        sd.y += blockH + padding.top + padding.bottom - r.h;
        self->SetSizeDelta(sd);
        r = self->rect();
    }
    const float innerH = r.h - padding.top - padding.bottom;
    const float x0 = padding.left + (innerW - blockW) * AlignX(childAlignment);
    const float y0 = padding.top + (innerH - blockH) * AlignYFromTop(childAlignment);
    for (int i = 0; i < n; ++i) {
        const int col = i % cols, row = i / cols;
        Place(*kids[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x),
              y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace sa
