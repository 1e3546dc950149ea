#pragma once
#include "engine/core/Component.h"
#include "engine/util/Vec3.h"

namespace game {

// One screen's camera settings (the agency map, the town, a department): while its screen is
// active it gives the swipe its bounds and speeds and the focus its normal zoom.
class CameraSwipeConfig : public sa::Component {
  public:
    static constexpr float kResetSeconds = 0.1f;

    float sensibility = 8.f;
    float maximumSensibility = 10.f;
    bool overwriteSensibilitySetting = false;
    float minX = -2.f, maxX = 2.f, minY = -2.f, maxY = 0.f;
    float defaultZoom = 5.f;
    bool useDefaultPos = false;
    sa::Vec3 defaultPos{0.f, 0.f, -10.f};
    float count = 0.f;
    bool reset = false;  // the swipe is held in the bounds for a moment after the screen opens

  protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;

  private:
    void Apply();
};

}  // namespace game
