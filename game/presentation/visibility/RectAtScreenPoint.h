#pragma once
#include "engine/core/Component.h"

namespace game {

// Draws an interface box where its transform stands, read as a screen pixel (origin bottom-left): the
// screen-space movement components steer an object by its transform, and a box of a canvas is laid
// out from its anchored position. A point on the screen is kept inside the parent's rect, so a marker
// pushed to the edge stays whole and clear of the interface around its parent; a point off the screen
// (a marker sent away) is left off it, undrawn.
class RectAtScreenPoint : public sa::Component {
  protected:
    void Update(float dt) override;
};

}  // namespace game
