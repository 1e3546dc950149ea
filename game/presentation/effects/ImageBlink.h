#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Breathes a screen image's alpha between `min` and `max` (0..255), keeping its colour. With a
// `timestamp` it copies that blinker's alpha instead, so a group of images breathes as one.
class ImageBlink : public sa::Component {
  public:
    float min = 0.f;
    float max = 255.f;
    float alpha = 255.f;
    bool up = false;
    float speed = 32.f;  // per second
    sa::Handle<ImageBlink> timestamp;

  protected:
    void Update(float dt) override;
};

}  // namespace game
