/*
 * Makes the quest the rocket's goal: clears what carries the satellite and planet tags, then
 * switches the minimap to quest mode.
 */
#include "game/rockets/QuestComponent.h"

#include "game/rockets/MinimapManager.h"

namespace game {

void QuestComponent::ChooseQuest() {
    MinimapManager::RemoveTagged(MinimapManager::kSatellite);
    MinimapManager::RemoveTagged(MinimapManager::kPlanet);
    if (MinimapManager* minimap = MinimapManager::GetMinimapManager()) minimap->SetMode(MinimapManager::kQuest);
}

void QuestComponent::Start() {
    ChooseQuest();
}

}  // namespace game
