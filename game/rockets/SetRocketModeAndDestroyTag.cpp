/*
 * Once, on start, puts the minimap into this part's mode and removes the quest targets plus one
 * optional tag.
 */
#include "game/rockets/SetRocketModeAndDestroyTag.h"

#include "game/rockets/MinimapManager.h"

namespace game {

void SetRocketModeAndDestroyTag::Start() {
    if (MinimapManager* minimap = MinimapManager::GetMinimapManager()) minimap->SetMode(mode);
    if (!targetTag.empty()) MinimapManager::RemoveTagged(targetTag);
    MinimapManager::RemoveTagged(MinimapManager::kQuest);
}

}  // namespace game
