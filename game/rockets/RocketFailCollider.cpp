/*
 * Passes both solid contacts and trigger overlaps to the builder as Fail; TouchedBy decides
 * whether the other body counts.
 */
#include "game/rockets/RocketFailCollider.h"

#include "game/rockets/RocketBuilder.h"

namespace game {

void RocketFailCollider::OnCollisionEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Fail);
}

void RocketFailCollider::OnTriggerEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Fail);
}

}  // namespace game
