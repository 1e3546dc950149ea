#pragma once

namespace sa {

// Implemented by components of tappable world objects (world buttons, bubbles, pads). The touch's
// world point is WorldTap::lastWorldPoint() during the call.
class IWorldClickHandler {
  public:
    virtual ~IWorldClickHandler() = default;
    // The touch lifted over this object's collider, wherever it was first pressed.
    virtual void OnWorldClick() {}
    // A touch went down over this object's collider.
    virtual void OnWorldPress() {}
    // The touch that went down over this object lifted, over it or not (always before any click).
    virtual void OnWorldRelease() {}
};

}  // namespace sa
