#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

// Runs its actions each time its object is hidden (or the component switched off).
class EventOnDisable : public sa::Component {
  public:
    sa::Action<> eventOnDisable;

  protected:
    void OnDisable() override { eventOnDisable.Invoke(); }
};

}  // namespace game
