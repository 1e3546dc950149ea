#pragma once
#include "engine/core/Component.h"
#include "engine/util/Rect.h"

namespace sa {

// Keeps its object's rect on the device's safe area within its canvas (anchors from the safe
// rectangle, clipped to the canvas, over its parent's rect), refreshed every frame.
class SafeArea : public Component {
  public:
    // Applies at once (also done every frame).
    void Refresh();

  protected:
    void Awake() override { Refresh(); }
    void Update(float) override { Refresh(); }
};

}  // namespace sa
