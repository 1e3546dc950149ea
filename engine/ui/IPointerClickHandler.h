#pragma once
#include "engine/ui/PointerEvent.h"

namespace sa {

// Implemented by components that take the click: a press released over the object it began on.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

}  // namespace sa
