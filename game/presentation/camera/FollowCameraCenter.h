#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps its object at the camera's centre (a backdrop that never scrolls away), at its own depth.
class FollowCameraCenter : public sa::Component {
  public:
    float defaultZ = 0.f;

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
