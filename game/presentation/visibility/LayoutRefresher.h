#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutGroup.h"

namespace game {

// Forces a layout group to lay out again now and then by switching it off and on, from
// `initialTimeout` seconds after start and then every `interval` seconds.
class LayoutRefresher : public sa::Component {
  public:
    sa::Handle<sa::LayoutGroup> layoutGroup;
    float interval = 0.f;
    float initialTimeout = 1.f;

  protected:
    void Update(float dt) override;

  private:
    float counter_ = 0.f;
    bool begun_ = false;
};

}  // namespace game
