#pragma once
#include "engine/core/Component.h"

namespace game {

// Circles its object around the origin on an ellipse with half-axes 10 and 5, turned by `tilt`.
class SpinEllipse : public sa::Component {
  public:
    float speed = 8.f;
    float alpha = 0.f;  // degrees along the ellipse
    float tilt = 45.f;  // degrees
    // Decoration only: stays at its point of the ellipse while the player asks for calm motion.
    bool stillWhenCalm = false;

  protected:
    void Update(float dt) override;
};

}  // namespace game
