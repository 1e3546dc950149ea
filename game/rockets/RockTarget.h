#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/world2d/ICollisionHandler.h"

namespace game {

// The planet a robot explorer flies to; each touch of a part raises the builder's planet actions.
// It shows the planet picked in the featured planet list, or its own picture while none is picked.
class RockTarget : public sa::Component, public sa::ICollisionHandler {
  public:
    bool setFeaturedOnStart = true;
    std::string sprite;  // the picture shown when no planet is picked
    float size = 6.f;    // world units across, whatever the picture's own size

    void SetTexture(const std::string& spriteName);
    void SetTextureToSelectedPlanet();

    void OnCollisionEnter2D(const sa::Collision2D& collision) override;
    void OnTriggerEnter2D(const sa::Collision2D& collision) override;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    std::string shown_;
};

}  // namespace game
