#pragma once
#include "engine/core/Component.h"

namespace game {

// On each department interior. Interiors are shown at load so that their tables and power module
// start, and hidden a moment later, before the player sees them.
class DepartmentScene : public sa::Component {
  public:
    static constexpr float kHideAfterSeconds = 0.1f;

  protected:
    void Start() override;

  private:
    sa::Routine HideSoon();
};

}  // namespace game
