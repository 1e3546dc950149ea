#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}

namespace game {

class Rocket;

// The launch pad: its arm turns up to 90 degrees, then the countdown runs from `counter` and the
// rocket lifts off.
class RocketBase : public sa::Component {
  public:
    sa::Handle<sa::GameObject> rotor;
    sa::Handle<Rocket> rocket;
    sa::Handle<sa::Label> counting;
    float rotorSpeed = 10.f;
    bool rotate = false;
    float degree = 90.f;
    float counter = 10.f;

    void Rotate90();
    // The arm back down, for the next rocket put on the pad.
    void ResetRotor();

  protected:
    void Update(float dt) override;
};

}  // namespace game
