#pragma once
#include "engine/core/Component.h"
#include "engine/world2d/ICollisionHandler.h"

namespace game {

// The ground and the obstacles of the flight area; each touch of a part raises the builder's fail actions.
class RocketFailCollider : public sa::Component, public sa::ICollisionHandler {
  public:
    void OnCollisionEnter2D(const sa::Collision2D& collision) override;
    void OnTriggerEnter2D(const sa::Collision2D& collision) override;

};

}  // namespace game
