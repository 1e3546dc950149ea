#pragma once
#include <memory>

#include "engine/util/Rect.h"

namespace sa {

class Texture;

// A named sprite as the interface draws it: a texture, the part of it to use (empty = all) and the
// nine-slice border in texture pixels (0 = not sliceable).
struct UiSprite {
    std::shared_ptr<Texture> texture;
    Rect src{};
    float border = 0.f;
};

}  // namespace sa
