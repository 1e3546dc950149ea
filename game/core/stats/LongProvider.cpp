/*
 * Shows the number at start, then again whenever the timer runs out; without a store or key the
 * text is left alone.
 */
#include "game/core/stats/LongProvider.h"

#include "game/core/store/PlayerStore.h"

namespace game {

void LongProvider::Start() {
    Refresh();
}

void LongProvider::Update(float dt) {
    counter += dt;
    if (counter < timer) return;
    Refresh();
    counter = 0.f;
}

void LongProvider::Refresh() {
    if (PlayerStore::HasStore() && !key.empty()) Show(std::to_string(PlayerStore::Get(key)));
}

}  // namespace game
