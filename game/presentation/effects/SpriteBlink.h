#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Breathes a world sprite's alpha between `min` and `max` (on the 0..255 scale), keeping its colour.
// A group leader only keeps the beat; its members draw the leader's alpha, so a set of sprites
// blinks as one.
class SpriteBlink : public sa::Component {
  public:
    float alpha = 255.f;
    bool up = false;
    float speed = 32.f;  // per second
    float min = 10.f;
    float max = 255.f;
    bool isSpriteBlinkGroup = false;
    bool useSpriteBlinkGroupTimestamp = false;
    sa::Handle<SpriteBlink> spriteBlinkGroup;
    // Nothing moves while the sprite is off screen.
    bool rendererOptimizate = true;

    float Alpha() const { return alpha; }
    // One beat of the blink, as every frame makes it.
    void Step(float dt);

  protected:
    void Update(float dt) override;

  private:
    void Draw(float a);
};

}  // namespace game
