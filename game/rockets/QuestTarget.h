#pragma once
#include "engine/core/Component.h"
#include "engine/world2d/ICollisionHandler.h"

namespace game {

// The launch quest's target. Like the quest goal part, it makes the quest the rocket's goal when it first
// starts; each touch of a part raises the builder's quest actions.
class QuestTarget : public sa::Component, public sa::ICollisionHandler {
  public:
    void OnCollisionEnter2D(const sa::Collision2D& collision) override;
    void OnTriggerEnter2D(const sa::Collision2D& collision) override;

  protected:
    void Start() override;
};

}  // namespace game
