/*
 * Pairs a capacity record with handles to the parts it counts; on start it merges its siblings on
 * the same object into itself.
 */
#include "game/rockets/TankNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/rockets/RocketComponent.h"

namespace game {

void TankNetwork::Add(RocketComponent& r) {
    record_.Add(r.id(), r.tankCapacity);
    rocketComponents.emplace_back(&r);
}

void TankNetwork::Start() {
    for (TankNetwork* other : gameObject().GetComponents<TankNetwork>()) {
        if (other == this) continue;
        record_.Absorb(other->record_);
        rocketComponents.insert(rocketComponents.end(), other->rocketComponents.begin(), other->rocketComponents.end());
        // Destroyed last, once its sum and handles have been copied over.
        world().Destroy(other);
    }
    record_.id = id;
}

}  // namespace game
