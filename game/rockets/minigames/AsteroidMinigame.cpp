/*
 * Runs the shooting gallery. Update feeds the spawn clock and colours the cross-hair, Spawn
 * launches an asteroid that destroys itself on arrival, and Fire pays for what lies under the
 * cross-hair. The rules and amounts come from AsteroidGallery.
 */
#include "game/rockets/minigames/AsteroidMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "game/core/economy/IRewardEffects.h"
#include "game/core/store/Player.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/visibility/Follow.h"
#include "game/rockets/minigames/AsteroidGallery.h"
#include "game/rockets/minigames/AsteroidSpin.h"

namespace game {

void AsteroidMinigame::Start() {
    if (sa::GameObject* m = mask.get()) maskPosition = m->transform().position();
}

void AsteroidMinigame::Update(float dt) {
    if (AsteroidGallery::Tick(counter, dt)) Spawn(dt);
    if (sa::SpriteRenderer* aim = crossHair.get())
        aim->color = AsteroidGallery::TaggedUnder(world(), aim->transform().position()) ? sa::Color(1.f, 0.f, 0.f, 1.f)
                                                                                       : sa::Color::White();
}

void AsteroidMinigame::Spawn(float dt) {
    sa::GameObject* from = begin.get();
    sa::GameObject* to = end.get();
    // The clock has already restarted, so a missing end point skips this asteroid and the next try
    // comes a full period later.
    if (!from || !to) return;
    sa::GameObject* parent = asteroidLayer.get() ? asteroidLayer.get() : &gameObject();
    sa::GameObject* asteroid =
        sa::Templates::Default().Instantiate(world(), asteroidResource, parent, from->transform().position());
    if (!asteroid) return;
    const float r = sa::Random::Default().Range(asteroidSpeedMin, asteroidSpeedMax);
    // The speed is taken from the frame the asteroid is made in, as the gallery was tuned.
    Follow::StartAnimation(*asteroid, to, r * dt, AsteroidGallery::kFinishDistance,
                           [](sa::GameObject& arrived) { arrived.world().Destroy(&arrived); });
    // The same random draw sets flight and spin, so faster asteroids also turn faster: 0.5 degrees
    // per second with r = 60 becomes 30.
    if (auto* spin = asteroid->GetComponent<AsteroidSpin>()) spin->degreesPerSecond *= r;
}

void AsteroidMinigame::Fire() {
    // The sound comes before the hit test, so a miss is heard too.
    if (AudioSource* sound = shotSound.get()) {
        sound->Prepare();
        sound->player.PlayOneShot();
    }
    sa::SpriteRenderer* aim = crossHair.get();
    if (!aim) return;
    // A red cross-hair does not promise a hit: it reacts to any tagged collider, while a shot
    // needs an asteroid on its own layer.
    sa::GameObject* asteroid = AsteroidGallery::ShotAt(world(), aim->transform().position());
    if (!asteroid) return;
    // The first child is the hit mark; the asteroid flies on and may be hit again.
    if (asteroid->childCount() > 0)
        if (auto* mark = asteroid->child(0)->GetComponent<sa::SpriteRenderer>()) mark->SetEnabled(true);
    Player::AddMoney(AsteroidGallery::HitReward(Player::IsUnlocked(AsteroidGallery::kRevenueFlag)));
    // The money is already paid, so switching particles off costs the player only the effect.
    if (!Player::IsParticlesEnabled()) return;
    auto* effects = world().services().Get<IRewardEffects>();
    sa::Camera* camera = sa::Camera::Main(world());
    if (effects && camera)
        effects->MoneyEffect(camera->WorldToScreen(asteroid->transform().position()), AsteroidGallery::kHitCoins);
}

}  // namespace game
