/*
 * Keeps a capacity sum beside the list of tanks, changing both together.
 */
#include "game/rockets/TankNetworkRecord.h"

namespace game {

void TankNetworkRecord::Add(int partId, float tankCapacity) {
    test_ += tankCapacity;
    rocketComponents_.push_back({partId, tankCapacity});
}

void TankNetworkRecord::Absorb(const TankNetworkRecord& other) {
    // Folding a record into itself would double the sum and insert a vector's own range into it.
    if (&other == this) return;
    test_ += other.test_;
    rocketComponents_.insert(rocketComponents_.end(), other.rocketComponents_.begin(), other.rocketComponents_.end());
}

}  // namespace game
