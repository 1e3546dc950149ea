#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"

namespace game {

// A button-bound open/close toggle that fires the matching animator trigger.
class OpenCloseAnimationTriggering : public sa::Component {
  public:
    sa::Handle<sa::Animator> animator;
    std::string openTrigger;
    std::string closeTrigger;
    bool open = false;

    void Switch();
};

}  // namespace game
