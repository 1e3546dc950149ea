#include "game/rockets/launch/Rocket.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/visibility/ObjectShake.h"

namespace game {

void Rocket::Start() {
    vec = transform().position() + sa::Vec3{0.f, yOffset, 0.f};
}

void Rocket::Init() {
    force = 0.f;
    init = true;
    if (sa::GameObject* f = flame.get()) f->SetActive(true);
    if (ObjectShake* shake = cameraShake.get()) {
        shake->seconds = shakeTime;
        shake->Shake();
    }
    if (AudioSource* sound = rocketSound.get()) {
        sound->Prepare();
        sound->player.Play();
    }
}

void Rocket::PutOnPad(sa::Vec3 localPosition) {
    onPutOnPad.Invoke();
    transform().SetLocalPosition(localPosition);
    // Lying along the arm again, however the last flight left it.
    transform().SetLocalEulerZ(0.f);
    vec = transform().position() + sa::Vec3{0.f, yOffset, 0.f};
    // Still until its countdown ends: no flight left over from the last launch.
    init = false;
    canFly = false;
    counter = 0.f;
    force = 0.f;
    if (sa::GameObject* f = flame.get()) f->SetActive(false);
}

void Rocket::Update(float dt) {
    if (!init) return;
    counter += dt;
    if (!canFly && counter >= delay) {
        canFly = true;
        onLiftOff.Invoke();
        // Up in the world from where it stands now: the arm turned it and may have moved it since.
        vec = transform().position() + sa::Vec3{0.f, yOffset, 0.f};
    }
    if (!canFly) return;
    force = std::clamp(force + dt * impulseForce, 0.f, maxForce);
    // At most `force` units a frame, whatever the frame time.
    const sa::Vec3 at = transform().position();
    const sa::Vec3 to = vec - at;
    const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    if (distance <= force || distance <= 0.f) {
        transform().SetPosition(vec);
        init = false;
        gameObject().SetActive(false);
        return;
    }
    transform().SetPosition(at + to * (force / distance));
}

}  // namespace game
