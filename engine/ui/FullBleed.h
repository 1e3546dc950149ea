#pragma once
#include "engine/core/Component.h"

namespace sa {

// Stretches its object's rect over the whole screen, whatever the rect of its parent: backdrops and
// dimming layers reach past the interface column on wide screens and under notches and rounded
// corners. Refreshed every frame, as the screen may change size.
class FullBleed : public Component {
  public:
    void Refresh();

  protected:
    void Awake() override { Refresh(); }
    void Update(float) override { Refresh(); }
};

}  // namespace sa
