#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
class SpriteRenderer;
}  // namespace sa

namespace game {

class AudioSource;

// The shooting gallery: every few seconds an asteroid flies from `begin` to `end`; the fire button
// pays a little money for each asteroid under the cross-hair.
class AsteroidMinigame : public sa::Component {
  public:
    sa::Handle<sa::GameObject> begin, end;
    sa::Handle<sa::SpriteRenderer> crossHair;
    sa::Handle<sa::GameObject> mask;
    std::string asteroidResource;  // template; it carries an AsteroidSpin
    sa::Handle<sa::GameObject> asteroidLayer;  // parent of the flying asteroids
    float asteroidSpeedMin = 20.f;
    float asteroidSpeedMax = 100.f;
    float counter = 0.f;
    sa::Handle<AudioSource> shotSound;
    sa::Vec3 maskPosition{};  // where the mask stood when the gallery first started

    void Fire();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Spawn(float dt);
};

}  // namespace game
