#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/util/Quat.h"
#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace game {

// Jitters its object's position and rotation for `seconds` after Shake(); a shake already running
// is not restarted.
class ObjectShake : public sa::Component {
  public:
    float shake_intensity = 0.3f;
    float seconds = 0.3f;
    // Weights of the rotation's x, y, z, w jitter; by default only z moves.
    std::array<float, 4> rotationAxis{0.f, 0.f, 1.f, 0.f};
    // Put the object back where it first started when a shake ends, not where the last jitter left it.
    bool forceOriginalLocalPos = false;

    void Shake();
    float currentIntensity() const { return intensity_; }
    bool shaking() const { return intensity_ > 0.f; }

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

  private:
    void RememberStartPose();
    void Finish();
    sa::Routine StopLater();

    sa::Vec3 originPosition_{};
    sa::Vec2 originAnchored_{};  // an interface element's rect position when the shake began
    sa::Quat originRotation_{};
    sa::Vec3 startLocalPosition_{};
    bool startRemembered_ = false;
    float intensity_ = 0.f;
    sa::RoutineId stopRoutine_ = 0;
};

}  // namespace game
