#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}

namespace game {

// Base of the displays that sit on a label and show a stored value on it.
class ValueDisplay : public sa::Component {
  public:
    sa::Handle<sa::Label> text;  // its own label when not set

  protected:
    sa::Label* label();
    void Show(std::string value);
};

}  // namespace game
