#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class VKeyboard;

// A special key of the on-screen keyboard: space or backspace. Does nothing without a target field.
class VKey : public sa::Component {
  public:
    sa::Handle<VKeyboard> vKeyboard;
    bool space = false;
    bool backspace = false;

    void Press();

  protected:
    void Start() override;
};

}  // namespace game
