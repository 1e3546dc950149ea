#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

// Runs its actions each time its object is shown (or the component switched on).
class EventOnEnable : public sa::Component {
  public:
    sa::Action<> eventOnEnable;

  protected:
    void OnEnable() override { eventOnEnable.Invoke(); }
};

}  // namespace game
