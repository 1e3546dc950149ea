#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiAlign.h"
#include "engine/ui/UiPadding.h"

namespace sa {

class RectTransform;

// Places the active children (those with a RectTransform) of its object. Layout runs before touches
// are routed, before drawing and before playtest queries, and when the group is switched on, so
// adding, removing, hiding or resizing children is picked up without asking.
class LayoutGroup : public Component {
  public:
    UiPadding padding;
    UiAlign childAlignment = UiAlign::UpperLeft;
    // Grow or shrink the group's own box along the layout direction to fit the children (lists in
    // scroll views).
    bool fitToContent = false;

    virtual void Relayout() = 0;

  protected:
    void OnEnable() override { Relayout(); }
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y) below-right of the group's top-left, with a size.
    static void Place(RectTransform& child, float x, float yDown, float w, float h);
};

}  // namespace sa
