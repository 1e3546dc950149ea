#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/Vec3.h"

namespace game {

class Rocket;
class RocketBase;

// A bought ready-made rocket waiting by the pad: tapped, it is used up and sent off. The truck
// brings it to the pad, and after kTruckSeconds the pad's arm turns up and its countdown starts.
class RocketAvailableButton : public sa::Component {
  public:
    static constexpr float kTruckSeconds = 44.f;
    // Where the flying rocket stands on the pad.
    static constexpr sa::Vec3 kOnPad{1.16f, 0.3465506f, 0.f};

    std::string rocketID;
    sa::Handle<sa::GameObject> truck;
    sa::Handle<Rocket> rocketRealMode;
    sa::Handle<sa::GameObject> rocketFakeModel;
    sa::Handle<RocketBase> base;
    bool isLaunching = false;

    void Use();
    // Shown, tappable and solid exactly while the rocket is bought and not being launched.
    bool Available() const;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    sa::Routine RotateLater();
    void Show(bool on);
    bool shown_ = true;
};

}  // namespace game
