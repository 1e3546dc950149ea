/*
 * Hands each group of sprites and masks its own sorting numbers as it starts, drawn from the
 * shared static index.
 */
#include "game/presentation/effects/SpriteMaskRangeFixer.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteMaskRangeFixer::Start() {
    // Steps of two give each group a pair: the first gets sprites at 2 and masks over 1 to 2, the
    // next 4 and 3 to 4. After 1000 the numbers start over.
    index += 2;
    for (const auto& handle : renderers) {
        if (sa::SpriteRenderer* r = handle.get()) {
            r->sortingLayerName = sortingLayerName;
            r->sortingOrder = index;
        }
    }
    for (const auto& handle : masks) {
        if (sa::SpriteMask* m = handle.get()) {
            m->sortingLayerName = sortingLayerName;
            m->rangeFrom = index - 1;
            m->rangeTo = index;
        }
    }
    if (index >= kIndexWrap) index = 0;
}

}  // namespace game
