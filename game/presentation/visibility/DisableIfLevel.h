#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// A level lock: shows "Level N" and destroys its whole object once the player reaches the level.
class DisableIfLevel : public sa::Component {
  public:
    std::int32_t level = 1;
    sa::Handle<sa::Label> label;

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
