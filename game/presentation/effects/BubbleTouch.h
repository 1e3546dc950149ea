#pragma once
#include "engine/core/Component.h"
#include "engine/util/Vec3.h"

namespace game {

// A collectable bubble hanging on a table: a tap awards its worth with its reward effect from where
// it floats, holds the table's upgrade dialog shut for a moment (so the same tap does not open it)
// and pops the bubble. It waits for as long as nobody taps it. The tap comes through the bubble's world
// button, so a drag of the camera or a tutorial lock does not collect it.
class BubbleTouch : public sa::Component {
  public:
    // The tap, also for code that collects bubbles itself.
    void Collect();
    bool collected() const { return collected_; }

  protected:
    void Start() override;
    virtual void Award(sa::Vec3 screenPoint) = 0;

  private:
    bool collected_ = false;
};

}  // namespace game
