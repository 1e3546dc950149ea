#pragma once
#include "engine/util/Vec2.h"

namespace sa {

// The world surface under the interface: gets the presses no widget took, in screen pixels.
class IWorldPointer {
  public:
    virtual ~IWorldPointer() = default;
    virtual void OnWorldPress(int /*touchId*/, Vec2 /*screenPos*/) {}
    virtual void OnWorldDrag(int /*touchId*/, Vec2 /*screenPos*/, Vec2 /*delta*/) {}
    // totalDelta: the whole movement since the press (a tap has none).
    virtual void OnWorldRelease(int /*touchId*/, Vec2 /*screenPos*/, Vec2 /*totalDelta*/) {}
};

}  // namespace sa
