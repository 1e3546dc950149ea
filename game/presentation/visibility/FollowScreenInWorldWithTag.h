#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace game {

// Keeps a screen-space object over the first object carrying `tag`, looking for one until it appears;
// parks itself at `goToIfDisabled` while that object is hidden.
class FollowScreenInWorldWithTag : public sa::Component {
  public:
    std::string tag = "multitag";
    sa::Handle<sa::GameObject> target;
    sa::Vec3 offset{};  // x and y are used
    bool immediate = false;
    bool useAwakeMMCache = false;
    bool clampScreen = false;
    sa::Vec3 goToIfDisabled{-100.f, -100.f, -100.f};

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void FindTarget();
};

}  // namespace game
