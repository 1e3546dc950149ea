#pragma once
#include "game/core/stats/ValueDisplay.h"

namespace game {

// Shows the money balance with thousands separators, every frame.
class MoneyText : public ValueDisplay {
  protected:
    void Update(float dt) override;
};

}  // namespace game
