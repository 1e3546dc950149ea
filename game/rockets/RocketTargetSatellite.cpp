/*
 * Passes both solid contacts and trigger overlaps to the builder as Satellite; TouchedBy decides
 * whether the other body counts.
 */
#include "game/rockets/RocketTargetSatellite.h"

#include "game/rockets/RocketBuilder.h"

namespace game {

void RocketTargetSatellite::OnCollisionEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Satellite);
}

void RocketTargetSatellite::OnTriggerEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Satellite);
}

}  // namespace game
