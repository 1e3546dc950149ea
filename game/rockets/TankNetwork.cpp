#include "game/rockets/TankNetwork.h"

namespace game {

void TankNetwork::Add(int partId, float tankCapacity) {
    test_ += tankCapacity;
    rocketComponents_.push_back({partId, tankCapacity});
}

void TankNetwork::Absorb(const TankNetwork& other) {
    if (&other == this) return;
    test_ += other.test_;
    rocketComponents_.insert(rocketComponents_.end(), other.rocketComponents_.begin(), other.rocketComponents_.end());
}

}  // namespace game
