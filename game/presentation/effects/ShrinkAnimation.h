#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

// Shrinks its object away toward nothing and reports when it is all but gone.
class ShrinkAnimation : public sa::Component {
  public:
    float speed = 8.f;           // scale units per second
    float checkDistance = 0.1f;  // the scale's length at which it counts as gone
    sa::Action<> eventOnFinish;
    bool init = false;

    void Play() { init = true; }

  protected:
    void Update(float dt) override;
};

}  // namespace game
