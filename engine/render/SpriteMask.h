#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/util/Rect.h"
#include "engine/util/Vec2.h"

namespace sa {

class SpriteRenderer;

// A rectangle around its object (size in units times the transform's scale) outside of which the
// sprites of one sorting layer with orders in [rangeFrom, rangeTo] are not drawn. A turned mask
// clips by its bounding box.
class SpriteMask : public Component {
  public:
    Vec2 size{1.f, 1.f};
    std::string sortingLayerName = "Default";
    int rangeFrom = 0, rangeTo = 0;

    Rect WorldRect() const;
    bool Affects(const SpriteRenderer& sprite) const;
};

}  // namespace sa
