#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

// A delayed scene event: armed on first start or on each enabling (per its flags), it runs `evnt`
// once `time` seconds of armed play have passed.
class EventOnInterval : public sa::Component {
  public:
    sa::Action<> evnt;
    float time = 1.f;
    bool startOnStart = false;
    bool startOnEnable = false;
    bool destroy = true;  // remove this component after firing
    bool start = false;   // armed
    float counter = 0.f;  // seconds summed while armed; kept across disabling

  protected:
    void OnEnable() override { start = startOnEnable; }
    void Start() override { start = startOnStart; }
    void Update(float dt) override;
};

}  // namespace game
