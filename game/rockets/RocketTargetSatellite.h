#pragma once
#include "engine/core/Component.h"
#include "engine/world2d/ICollisionHandler.h"

namespace game {

// The orbit a satellite goal part flies to; each touch of a part raises the builder's satellite actions.
class RocketTargetSatellite : public sa::Component, public sa::ICollisionHandler {
  public:
    void OnCollisionEnter2D(const sa::Collision2D& collision) override;
    void OnTriggerEnter2D(const sa::Collision2D& collision) override;

};

}  // namespace game
