#pragma once
#include "engine/core/Component.h"
#include "engine/util/Vec3.h"

namespace game {

// Scales its object in from `from` to `to` at a steady pace, optionally after a delay and hidden
// (scale 0) until then.
class ScaleAnimation : public sa::Component {
  public:
    sa::Vec3 from{0.f, 0.f, 0.f};
    sa::Vec3 to{1.f, 1.f, 1.f};
    float speed = 8.f;  // scale units per second
    bool playOnStart = false;
    float beginDelay = 0.f;
    bool startInvisible = false;
    bool play = false;

    void Play();

  protected:
    void OnEnable() override;
    void Update(float dt) override;
    void OnDisable() override { play = false; }

  private:
    sa::Routine Begin();
};

}  // namespace game
