#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Enables `component` once `interval` seconds of frames have passed, then removes itself.
class EnableComponentAfter : public sa::Component {
  public:
    sa::Handle<sa::Component> component;
    float interval = 0.f;
    float count = 0.f;

  protected:
    void Update(float dt) override;

  private:
    bool fired_ = false;
};

}  // namespace game
