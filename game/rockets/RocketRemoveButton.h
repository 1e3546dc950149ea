#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class RocketComponent;

// The small cross that follows a placed part on screen and removes it. It shows while the builder's
// remove-button switch is on, answers only in build mode, and goes with its part.
class RocketRemoveButton : public sa::Component {
  public:
    sa::Handle<RocketComponent> rocketComponent;

    // The click: the part and this button go.
    void Remove();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    bool listening_ = false;
};

}  // namespace game
