#pragma once
#include "engine/ui/LayoutGroup.h"
#include "engine/util/Vec2.h"

namespace sa {

// Children in equal cells, row by row from the top-left. With columns = 0 as many columns as fit
// the width (at least one).
class GridLayout : public LayoutGroup {
  public:
    Vec2 cellSize{100.f, 100.f};
    Vec2 spacing{};
    int columns = 0;

    void Relayout() override;
};

}  // namespace sa
