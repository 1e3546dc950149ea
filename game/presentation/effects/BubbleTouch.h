#pragma once
#include "engine/core/Component.h"
#include "engine/util/Vec3.h"
#include "engine/world2d/IWorldClickHandler.h"

namespace game {

// A collectable bubble hanging on a table: a tap awards its worth with its reward effect from where
// it floats, holds the table's upgrade dialog shut for a moment (so the same tap does not open it)
// and pops the bubble. It waits for as long as nobody taps it.
class BubbleTouch : public sa::Component, public sa::IWorldClickHandler {
  public:
    void OnWorldClick() override;
    // The tap, also for code that collects bubbles itself.
    void Collect();
    bool collected() const { return collected_; }

  protected:
    virtual void Award(sa::Vec3 screenPoint) = 0;

  private:
    bool collected_ = false;
};

}  // namespace game
