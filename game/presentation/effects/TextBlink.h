#pragma once
#include "engine/core/Component.h"

namespace game {

// Breathes a label's alpha between `min` and `max` (on the 0..255 scale), keeping its colour.
class TextBlink : public sa::Component {
  public:
    float alpha = 255.f;
    float min = 10.f;
    float max = 255.f;
    float speed = 32.f;  // per second
    bool up = false;

  protected:
    void Update(float dt) override;
};

}  // namespace game
