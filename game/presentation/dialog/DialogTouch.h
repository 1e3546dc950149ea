#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace game {

// The touch surface of the conversation box, below the Dialog's object: a touch asks the box to move
// on. Not a toolkit button on purpose: the tutorials lock every plain button, and the box must go on
// taking touches.
class DialogTouch : public sa::Component, public sa::IPointerClickHandler {
  public:
    sa::Action<> onTouch;  // after the box has moved on
    bool acceptTouches = true;

    void OnPointerClick(const sa::PointerEvent&) override;
};

}  // namespace game
