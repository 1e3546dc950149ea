#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

// The scene's list of plain buttons, republished every frame for the button locks.
class ButtonManualCache : public sa::Component {
  public:
    std::vector<sa::Handle<sa::Button>> cache;

    static inline std::vector<sa::Handle<sa::Button>> staticCache;

  protected:
    void Update(float dt) override;
};

}  // namespace game
