#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace sa {
class GameObject;
}

namespace game {

// The game's repeating timer; every delayed or repeating piece of work is one of these. A one-shot
// timer is one whose handler calls StopTickAndDestroy() on the timer it receives.
class Interval : public sa::Component {
  public:
    using Tick = std::function<void(Interval&)>;

    float interval = 1.f;  // seconds between ticks; 0 ticks on every frame
    Tick onTick;
    bool init = false;    // running
    float counter = 0.f;  // seconds summed since the last tick

    // A running timer on a new bare object, placed under `parent` when given so that it goes with it.
    static Interval* Start(Tick onTick, float interval, sa::GameObject* parent = nullptr);

    void StartTick();
    void StartTickWithoutResetCounter() { init = true; }
    void StopTick() { init = false; }
    void StopTickAndDestroy();

  protected:
    void Update(float dt) override;
};

}  // namespace game
