/*
 * Runs an engine from two ticks. The physics step asks the builder's flight group for this part's
 * burn and applies its thrust and torque; the frame update puts the engine out when there is no
 * builder in play mode. Both go through SetBurning, which moves flame, sound and the burning flag
 * together.
 */
#include "game/rockets/TurbineForce.h"

#include "engine/core/GameObject.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/rockets/RocketBuilder.h"
#include "game/rockets/RocketComponent.h"

namespace game {

// Looks up only the handles the scene left unset, then starts with the engine out.
void TurbineForce::Start() {
    if (!rigidbody.get()) rigidbody = sa::Handle<sa::Rigidbody2D>(gameObject().GetComponent<sa::Rigidbody2D>());
    if (!fire.get())
        if (sa::GameObject* flame = gameObject().Find("Fire")) fire = flame->handle();
    if (!audioSource.get()) audioSource = sa::Handle<AudioSource>(gameObject().GetComponentInChildren<AudioSource>(true));
    if (!r.get()) r = sa::Handle<RocketComponent>(gameObject().GetComponent<RocketComponent>());
    SetBurning(false);
}

void TurbineForce::SetBurning(bool on) {
    if (sa::GameObject* flame = fire.get())
        if (flame->activeSelf() != on) flame->SetActive(on);
    if (AudioSource* sound = audioSource.get()) {
        sound->Prepare();
        // This runs on every step of a burn, so a sound already playing is left alone rather than
        // restarted.
        if (on && !sound->player.IsPlaying()) {
            sound->player.SetLoop(true);
            sound->player.Play();
        } else if (!on && sound->player.IsPlaying()) {
            sound->player.Stop();
        }
    }
    burning_ = on;
}

void TurbineForce::Update(float) {
    const RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    // FixedUpdate returns early outside play mode, so an engine still burning when play ends is
    // put out here.
    if (!builder || !builder->playMode) SetBurning(false);
}

void TurbineForce::FixedUpdate(float dt) {
    RocketBuilder* builder = RocketBuilder::GetRocketBuilder();
    const RocketComponent* part = r.get();
    if (!builder || !builder->playMode || !part) return;
    const FlightGroup::Burn burn = builder->group().BurnStep(part->id(), dt, force, builder->tTest);
    if (burn.burning)
        if (sa::Rigidbody2D* body = rigidbody.get()) {
            body->AddForceAlongUp(burn.thrust);
            if (burn.torque != 0.f) body->AddTorque(burn.torque);
        }
    SetBurning(burn.burning);
}

}  // namespace game
