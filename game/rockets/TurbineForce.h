#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
class Rigidbody2D;
}  // namespace sa

namespace game {

class AudioSource;
class RocketComponent;

// An engine. In flight, while its part belongs to the rocket proper, it burns the group's first tank
// with fuel each physics step and pushes its part along the part's own up, turning it with the
// steering; with every tank dry its flame and sound go out.
class TurbineForce : public sa::Component {
  public:
    float force = 4.f;
    sa::Handle<sa::Rigidbody2D> rigidbody;
    sa::Handle<sa::GameObject> fire;  // the child "Fire"
    sa::Handle<AudioSource> audioSource;
    sa::Handle<RocketComponent> r;

    bool burning() const { return burning_; }

  protected:
    void Start() override;
    void Update(float dt) override;
    void FixedUpdate(float dt) override;

  private:
    void SetBurning(bool on);
    bool burning_ = false;
};

}  // namespace game
