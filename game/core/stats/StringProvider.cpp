/*
 * Pushes the stored string to the label on each update, unless no store is set or the key has no
 * name.
 */
#include "game/core/stats/StringProvider.h"

#include "engine/store/PreferenceStore.h"
#include "game/core/store/PlayerStore.h"

namespace game {

void StringProvider::Update(float) {
    if (!PlayerStore::HasStore() || key.empty()) return;
    Show(isObscured ? PlayerStore::Get(key) : PlayerStore::GetPlain(key));
}

}  // namespace game
