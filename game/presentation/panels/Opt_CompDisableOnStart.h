#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Switches off (or removes) listed components a moment after the scene starts: things that must
// run their first frames and then rest.
class Opt_CompDisableOnStart : public sa::Component {
  public:
    std::vector<sa::Handle<sa::Component>> components;
    float delay = 0.5f;
    bool destroy = false;

  protected:
    void Start() override;
};

}  // namespace game
