#pragma once
#include "engine/core/Component.h"
#include "engine/util/Rect.h"

namespace sa {

// Keeps its object's rect on the device's safe area: anchors = safe rectangle / canvas pixel size,
// refreshed when the screen or the safe area changes.
class SafeArea : public Component {
  public:
    // Applies at once (also done every frame).
    void Refresh();

  protected:
    void Awake() override { Refresh(); }
    void Update(float) override { Refresh(); }
};

}  // namespace sa
