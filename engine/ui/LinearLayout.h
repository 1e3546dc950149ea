#pragma once
#include "engine/ui/LayoutGroup.h"

namespace sa {

// Children in one line, top to bottom or left to right, `spacing` apart. Children keep their own
// size unless the group controls the cross size (full width of a vertical list).
class LinearLayout : public LayoutGroup {
  public:
    float spacing = 0.f;
    bool controlChildCrossSize = false;

    void Relayout() override;

  protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

}  // namespace sa
