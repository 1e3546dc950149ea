#pragma once
#include "engine/ui/LinearLayout.h"

namespace sa {

// Children stacked from the top down.
class VerticalLayout : public LinearLayout {
  public:
    VerticalLayout() : LinearLayout(true) {}
};

}  // namespace sa
