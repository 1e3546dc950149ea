#pragma once
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace game {

class AudioSource;
class ObjectShake;

// The ready-made rocket lifting off from the pad: started by the pad's countdown, it shakes the
// camera, roars, waits `delay` seconds and then climbs straight up in the world, faster each frame, to
// `yOffset` above where it stood at lift-off; there it is out of sight and leaves the scene.
class Rocket : public sa::Component {
  public:
    std::string rocketID = "RocketA";
    float impulseForce = 10.f;
    float maxForce = 50.f;
    float shakeTime = 4.f;
    float delay = 3.f;
    bool init = false;
    sa::Handle<AudioSource> rocketSound;
    sa::Handle<ObjectShake> cameraShake;
    sa::Handle<sa::GameObject> flame;  // shown from Init until the rocket is put back
    sa::Vec3 vec{};  // where it flies to
    float force = 0.f;
    float yOffset = 100.f;
    float counter = 0.f;
    bool canFly = false;

    // Scene events: the moment it leaves the ground (the scene frees it from the erector's arm), and
    // when it is put back on the pad (back onto the arm), before its position is set.
    sa::Action<> onLiftOff;
    sa::Action<> onPutOnPad;

    void Init();
    // Put back on the pad at `localPosition`: still, until the next countdown's Init.
    void PutOnPad(sa::Vec3 localPosition);

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
