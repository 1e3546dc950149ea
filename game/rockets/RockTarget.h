#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/world2d/ICollisionHandler.h"

namespace game {

// The planet a robot explorer flies to; each touch of a part raises the builder's planet actions.
// It would show the planet chosen in the featured planet list, which offers no choice yet: until
// it does, the target keeps its own picture.
class RockTarget : public sa::Component, public sa::ICollisionHandler {
  public:
    bool setFeaturedOnStart = true;
    std::string sprite;  // the picture shown when no planet is chosen

    void SetTexture(const std::string& spriteName);
    void SetTextureToSelectedPlanet();

    void OnCollisionEnter2D(const sa::Collision2D& collision) override;
    void OnTriggerEnter2D(const sa::Collision2D& collision) override;

  protected:
    void Start() override;
};

}  // namespace game
