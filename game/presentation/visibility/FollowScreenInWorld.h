#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace game {

// Keeps a screen-space object over a world object, through the main camera.
class FollowScreenInWorld : public sa::Component {
  public:
    sa::Handle<sa::GameObject> target;
    sa::Vec3 offset{};  // world units, added before projecting
    bool immediate = false;
    bool limitScreen = false;

    // The per-frame step, on demand (after moving the target in the same frame).
    void CallUpdate();

  protected:
    void Update(float dt) override;

  private:
    void Step(float dt);
};

}  // namespace game
