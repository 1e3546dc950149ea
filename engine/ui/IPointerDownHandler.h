#pragma once
#include "engine/ui/PointerEvent.h"

namespace sa {

// Implemented by components that take the pointer down (press) of a press that began on their object.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

}  // namespace sa
