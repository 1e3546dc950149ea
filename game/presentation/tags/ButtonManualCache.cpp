#include "game/presentation/tags/ButtonManualCache.h"

#include <vector>

namespace game {

void ButtonManualCache::Update(float) {
    // Dead entries are left out so that the button locks never meet a removed button.
    std::erase_if(cache, [](const sa::Handle<sa::Button>& b) { return !b; });
    staticCache = cache;
}

}  // namespace game
