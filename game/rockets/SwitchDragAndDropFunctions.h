#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Image;
}

namespace game {

// The switch that shows or hides the parts' remove buttons. Its state belongs to the builder's
// screen (one switch per builder), not to the process.
class SwitchDragAndDropFunctions : public sa::Component {
  public:
    sa::Handle<sa::Image> buttonImage;
    std::string spriteWhenDisabled;
    std::string defaultSprite;  // captured when the switch first starts
    // Remove buttons shown.
    bool ENABLE_DRAG_AND_DROP_FUNCS = true;

    void Switch();

  protected:
    void Start() override;
};

}  // namespace game
