#include "game/rockets/RocketControllerDirection.h"

#include "game/rockets/RocketBuilder.h"

namespace game {

void RocketControllerDirection::Start() {
    if (RocketBuilder* builder = RocketBuilder::GetRocketBuilder()) builder->steering().Register(trigger);
}

void RocketControllerDirection::OnPointerDown(const sa::PointerEvent&) {
    holding = true;
}

void RocketControllerDirection::OnPointerUp(const sa::PointerEvent&) {
    holding = false;
}

void RocketControllerDirection::OnDisable() {
    // A button hidden while held (the flight stopped) must not keep turning the next flight.
    holding = false;
    if (RocketBuilder* builder = RocketBuilder::GetRocketBuilder()) builder->steering().Set(trigger, false);
}

void RocketControllerDirection::Update(float) {
    if (RocketBuilder* builder = RocketBuilder::GetRocketBuilder()) builder->steering().Set(trigger, holding);
}

}  // namespace game
