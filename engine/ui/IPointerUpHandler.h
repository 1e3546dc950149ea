#pragma once
#include "engine/ui/PointerEvent.h"

namespace sa {

// Implemented by components that take the pointer up (release, wherever the finger lifts) of a press that
// began on their object.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

}  // namespace sa
