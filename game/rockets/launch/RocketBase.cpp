/*
 * Runs the pad in two stages each frame once Rotate90 sets it going: the arm eases up, then the
 * countdown shows on the label. When it runs out, the rocket's Init is called and the pad goes
 * idle.
 */
#include "game/rockets/launch/RocketBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/rockets/launch/Rocket.h"

namespace game {

void RocketBase::Rotate90() {
    rotate = true;
    degree = 90.f;
    counter = 10.f;
}

void RocketBase::ResetRotor() {
    rotate = false;
    if (sa::GameObject* r = rotor.get()) r->transform().SetLocalEulerZ(0.f);
    if (sa::Label* l = counting.get()) l->SetText("");
}

void RocketBase::Update(float dt) {
    if (!rotate) return;
    sa::GameObject* r = rotor.get();
    // Without a rotor the angle counts as reached, so the countdown starts at once.
    const float angle = r ? r->transform().localEulerZ() : degree;
    // The arm stops within 5 degrees of its goal, as ever smaller steps would hold the countdown
    // back.
    if (std::fabs(degree - angle) > 5.f) {
        // A share of what is left each frame: fast at first, slowing as it comes up.
        const float t = std::clamp(dt * rotorSpeed / 10.f, 0.f, 1.f);
        if (r) r->transform().SetLocalEulerZ(angle + (degree - angle) * t);
        return;
    }
    if (counter > 0.f) {
        if (sa::Label* l = counting.get()) l->SetText(std::to_string(static_cast<int>(std::floor(counter))));
        counter -= dt;
        return;
    }
    if (sa::Label* l = counting.get()) l->SetText("");
    if (Rocket* rk = rocket.get()) rk->Init();
    rotate = false;
}

}  // namespace game
