#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
}

namespace game {

class AudioSource;
class WorldButton;

// The planet rover: a tap on the terrain sends the marker there, and the rover drives after it.
class PEPlayer : public sa::Component {
  public:
    sa::Handle<sa::GameObject> player;  // the rover, with its 2D body
    sa::Handle<sa::GameObject> circle;  // the marker that leads it
    sa::Handle<WorldButton> terrainWorldButton;
    float playerSpeed = 3.f;
    float rotationSpeed = 4.f;
    sa::Vec3 target{};
    sa::Handle<AudioSource> driveSound;  // plays when a tap sends the rover off

    void MoveTo(const sa::Vec3& move);
    // Turns the rover at once to face a point.
    void Look(const sa::Vec3& point);

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
