/*
 * Throws a burst of template objects out from the main camera's position and clears them with a
 * timer. Their handles wait in particleList, which the timer's callback walks and empties. Nothing
 * is made while Player has particles switched off.
 */
#include "game/presentation/effects/LevelUpParticles.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/util/Random.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/Player.h"

namespace game {

void LevelUpParticles::Particle() {
    if (!Player::IsParticlesEnabled()) return;
    sa::Vec3 at{};
    if (const sa::Camera* camera = sa::Camera::Main(world())) at = camera->transform().position();
    // The burst takes the camera's x and y but not its depth; without a camera it starts at the
    // origin.
    at.z = 0.f;
    for (int i = 0; i < particles; ++i) {
        sa::GameObject* star = sa::Templates::Default().Instantiate(world(), kResource, nullptr, at);
        if (!star) break;
        if (auto* body = star->GetComponent<sa::Rigidbody2D>())
            body->SetVelocity(sa::Random::Default().InsideUnitCircle() * kThrow);
        particleList.push_back(star->handle());
    }
    sa::Handle<LevelUpParticles> self(this);
    Interval::Start(
        [self](Interval& timer) {
            // Stopping on the first tick makes the interval a one-shot. The component may be gone
            // by then, hence the handle.
            timer.StopTickAndDestroy();
            LevelUpParticles* me = self.get();
            if (!me) return;
            for (auto& star : me->particleList)
                if (sa::GameObject* s = star.get()) s->world().Destroy(s);
            me->particleList.clear();
        },
        kLifetime);
}

}  // namespace game
