#pragma once
#include "engine/ui/PointerEvent.h"

namespace sa {

// Implemented by components that follow a finger dragged from their object: begin on the first move,
// then every move with its pixel delta, end on release (no threshold).
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& e) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace sa
