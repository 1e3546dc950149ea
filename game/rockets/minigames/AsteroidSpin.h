#pragma once
#include "engine/core/Component.h"

namespace game {

// Turns an asteroid about the screen axis at a steady rate.
class AsteroidSpin : public sa::Component {
  public:
    float degreesPerSecond = 0.5f;

  protected:
    void Update(float dt) override;
};

}  // namespace game
