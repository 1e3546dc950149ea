#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// On a goal part that flies to a planet or an orbit: when it first starts, the minimap shows its
// target and the targets of the other goals go.
class SetRocketModeAndDestroyTag : public sa::Component {
  public:
    std::string mode = "Planet";
    std::string targetTag;  // the other target removed

  protected:
    void Start() override;
};

}  // namespace game
