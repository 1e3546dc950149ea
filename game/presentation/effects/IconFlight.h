#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec2.h"

namespace game {

// Flies a reward icon from where it is to the centre of its counter along a gentle bend, easing in
// and out, and reports its arrival once. The counter is aimed at every frame, so an icon still lands
// when the layout moves. An icon whose counter is gone arrives at once: the label it paused must
// not wait for it.
class IconFlight : public sa::Component {
  public:
    using Arrive = std::function<void(sa::GameObject& icon)>;

    sa::Handle<sa::GameObject> target;
    float speed = 2000.f;  // canvas units per second, before the duration limits
    float minDuration = 0.5f;
    float maxDuration = 0.8f;
    float bend = 0.2f;  // sideways reach of the curve as a fraction of the way; the sign picks the side
    Arrive onArrive;

    static IconFlight* Start(sa::GameObject& icon, sa::GameObject* target, float bend, Arrive onArrive);

    float duration() const { return duration_; }

  protected:
    void Update(float dt) override;

  private:
    void Land();

    bool begun_ = false;
    bool arrived_ = false;
    sa::Vec2 from_{};
    float elapsed_ = 0.f;
    float duration_ = 0.f;
};

}  // namespace game
