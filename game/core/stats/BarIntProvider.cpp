/*
 * Copies two stored integers into a bar on each frame. While there is no store or either key is
 * empty, the bar is left as it is.
 */
#include "game/core/stats/BarIntProvider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Bar.h"
#include "game/core/store/PlayerStore.h"

namespace game {

void BarIntProvider::Update(float) {
    if (!bar) bar = sa::Handle<sa::Bar>(gameObject().GetComponent<sa::Bar>());
    sa::Bar* b = bar.get();
    if (!b || !PlayerStore::HasStore() || value.empty() || max.empty()) return;
    b->SetMax(static_cast<float>(PlayerStore::Get(max.WithDefault(1))));
    b->SetValue(static_cast<float>(PlayerStore::Get(value)));
}

}  // namespace game
