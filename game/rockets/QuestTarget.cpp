/*
 * Passes collision and trigger contacts to the builder as a reached quest, and makes the quest the
 * goal when it starts.
 */
#include "game/rockets/QuestTarget.h"

#include "game/rockets/RocketBuilder.h"
#include "game/rockets/QuestComponent.h"

namespace game {

void QuestTarget::OnCollisionEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Quest);
}

void QuestTarget::OnTriggerEnter2D(const sa::Collision2D& collision) {
    RocketBuilder::TouchedBy(collision, RocketBuilder::Reached::Quest);
}

void QuestTarget::Start() {
    QuestComponent::ChooseQuest();
}

}  // namespace game
