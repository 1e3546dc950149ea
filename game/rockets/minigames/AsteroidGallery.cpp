/*
 * Holds no state: the caller owns the spawn counter and passes in the world and the point to test.
 */
#include "game/rockets/minigames/AsteroidGallery.h"

#include "engine/core/GameObject.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/PhysicsSystem.h"
#include "game/presentation/tags/MultiTag.h"

namespace game {

bool AsteroidGallery::Tick(float& counter, float dt) {
    // The test comes before the time is added. From 0 with frames of 0.5 s, the seventh call is
    // due and leaves the counter at 0.5.
    const bool due = counter >= kSpawnSeconds;
    if (due) counter = 0.f;
    counter += dt;
    return due;
}

sa::GameObject* AsteroidGallery::ShotAt(sa::World& world, const sa::Vec3& point) {
    // The shifted bit limits the query to one layer, whereas TaggedUnder looks at every layer.
    const auto hits = sa::PhysicsSystem::Of(world).CollidersAt({point.x, point.y}, 1u << kAsteroidLayer);
    if (hits.empty()) return nullptr;
    sa::GameObject& hit = hits.front()->gameObject();
    return MultiTag::ContainsTagOrNull(&hit, kAsteroidTag) ? &hit : nullptr;
}

bool AsteroidGallery::TaggedUnder(sa::World& world, const sa::Vec3& point) {
    for (sa::Collider2D* c : sa::PhysicsSystem::Of(world).CollidersAt({point.x, point.y})) {
        const auto* tags = c->gameObject().GetComponent<MultiTag>();
        if (tags && !tags->tags.empty()) return true;
    }
    return false;
}

}  // namespace game
