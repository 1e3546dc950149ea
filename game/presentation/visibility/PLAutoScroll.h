#pragma once
#include "engine/core/Component.h"

namespace game {

// Scrolls its object sideways at a steady speed.
class PLAutoScroll : public sa::Component {
  public:
    float speed = 8.f;  // local x units per second

  protected:
    void Update(float dt) override;
};

}  // namespace game
