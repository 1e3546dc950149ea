#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/startup/Interval.h"

namespace game {

// Hides its own object `time` seconds after it is shown (and/or first started), or after DisableNow().
class DisableAfter : public sa::Component {
  public:
    float time = 1.f;
    bool alwaysOnEnable = true;
    bool onStart = true;

    void DisableNow();

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    sa::Handle<Interval> pending_;
};

}  // namespace game
