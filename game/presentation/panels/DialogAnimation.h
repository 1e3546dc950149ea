#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/util/Vec3.h"

namespace game {

// A panel's pop-in: it opens a little small, grows a little past its size and settles back.
class DialogAnimation : public sa::Component {
  public:
    static constexpr float kSettledSquared = 1e-10f;

    float delay = 0.f;  // seconds before the scale starts moving
    sa::Vec3 realDefaultScale{1.f, 1.f, 1.f};
    sa::Vec3 defaultScale{1.f, 1.f, 1.f};  // where the scale is heading
    sa::Vec3 initialScale{1.f, 1.f, 1.f};
    float speed = 3.f;  // scale units per second
    float initialOffset = 0.2f;
    float mOffset = 0.1f;
    bool start = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate(float dt) override;
    void OnDisable() override;

  private:
    sa::Routine StartLater();
    sa::RoutineId wait_ = 0;
};

}  // namespace game
