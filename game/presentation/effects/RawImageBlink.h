#pragma once
#include "engine/core/Component.h"

namespace game {

// Breathes a raw image's alpha between 10 and 255 (0..255 scale), keeping its colour.
class RawImageBlink : public sa::Component {
  public:
    static constexpr float kMin = 10.f;
    static constexpr float kMax = 255.f;

    float alpha = 255.f;
    bool up = false;
    float speed = 32.f;  // per second

  protected:
    void Update(float dt) override;
};

}  // namespace game
