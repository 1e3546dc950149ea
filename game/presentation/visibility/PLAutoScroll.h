#pragma once
#include "engine/core/Component.h"

namespace game {

// Scrolls its object sideways at a steady speed (an interface element by its anchored position).
class PLAutoScroll : public sa::Component {
  public:
    float speed = 8.f;  // local x units (reference pixels on the interface) per second

  protected:
    void Update(float dt) override;
};

}  // namespace game
