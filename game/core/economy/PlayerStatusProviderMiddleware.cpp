#include "game/core/economy/PlayerStatusProviderMiddleware.h"

#include "game/core/store/ManagerLookup.h"
#include "game/core/store/PlayerStore.h"

namespace game {

PlayerStatusProviderMiddleware* PlayerStatusProviderMiddleware::GetPlayerStatusProviderMiddleware() {
    static sa::Handle<PlayerStatusProviderMiddleware> remembered;
    return FindManager(remembered);
}

void PlayerStatusProviderMiddleware::Refresh() {
    level = PlayerStore::GetInt("prop_level", 1);
}

}  // namespace game
