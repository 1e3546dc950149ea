/*
 * Copies the stored level into a plain field, so frequent readers avoid the store; the copy can
 * trail a level-up until the next Update.
 */
#include "game/core/economy/PlayerStatusProviderMiddleware.h"

#include "game/core/store/ManagerLookup.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/CoreKeys.h"

namespace game {

PlayerStatusProviderMiddleware* PlayerStatusProviderMiddleware::GetPlayerStatusProviderMiddleware() {
    static sa::Handle<PlayerStatusProviderMiddleware> remembered;
    return FindManager(remembered);
}

void PlayerStatusProviderMiddleware::Refresh() {
    level = PlayerStore::Get(CoreKeys::kLevel);
}

}  // namespace game
