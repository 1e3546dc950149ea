/*
 * Hands each unlocked id straight to the static handler of DisableIfUnlocked.
 */
#include "game/presentation/visibility/UnlockedObjects.h"

#include "game/presentation/visibility/DisableIfUnlocked.h"

namespace game {

void UnlockedObjects::OnItemUnlocked(const std::string& id) {
    DisableIfUnlocked::OnItemUnlocked(id);
}

}  // namespace game
