#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Switch;
}

namespace game {

// A switch bound to an unlock flag: shows the flag and sets it on every change. A flag never stored
// takes `defaultValue` the first time the switch starts.
class SettingToggle : public sa::Component {
  public:
    std::string boolKey = "prop_bool";
    bool defaultValue = false;
    sa::Handle<sa::Switch> toggle;  // its own object's when not set

    void Switch(bool value);

  protected:
    void Start() override;
};

}  // namespace game
