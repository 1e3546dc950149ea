#pragma once
#include "engine/ui/LinearLayout.h"

namespace sa {

// Children in a row from the left.
class HorizontalLayout : public LinearLayout {
  public:
    HorizontalLayout() : LinearLayout(false) {}
};

}  // namespace sa
