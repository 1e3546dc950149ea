#include "game/core/stats/StringProvider.h"

#include "engine/store/PreferenceStore.h"
#include "game/core/store/PlayerStore.h"

namespace game {

void StringProvider::Update(float) {
    if (!PlayerStore::HasStore()) return;
    Show(isObscured ? PlayerStore::GetString(id, defaultValue)
                    : PlayerStore::Plain().GetString(id, defaultValue));
}

}  // namespace game
