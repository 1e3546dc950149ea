#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/util/Vec3.h"

namespace game {

// The first move of a reward icon: it bursts out to a random point near where the gain happened,
// rests there a moment, then hands over (eventOnFinish) and removes itself.
class RandomCircleThen : public sa::Component {
  public:
    sa::Vec3 pos{};       // the scatter point, in screen pixels
    bool count = false;   // reached it
    float counter = 0.f;  // seconds since reaching it
    sa::Action<> eventOnFinish;

    static constexpr float kRadius = 100.f;  // canvas units (screen pixels at the reference size)
    static constexpr float kPull = 12.f;     // fraction of the way per second
    static constexpr float kReached = 0.1f;  // screen pixels
    static constexpr float kRest = 0.2f;     // seconds

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
