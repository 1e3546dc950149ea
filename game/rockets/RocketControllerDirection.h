#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace game {

// A steering button of the flight: held, it turns the rocket ("Left" counter-clockwise, "Right"
// clockwise). It tells the builder's steering every frame.
class RocketControllerDirection : public sa::Component, public sa::IPointerDownHandler, public sa::IPointerUpHandler {
  public:
    std::string trigger = "Left";
    bool holding = false;

    void OnPointerDown(const sa::PointerEvent& e) override;
    void OnPointerUp(const sa::PointerEvent& e) override;

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
};

}  // namespace game
