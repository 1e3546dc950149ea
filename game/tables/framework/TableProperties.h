#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// A table's small stats panel: child i holds, in its child 1, the label of figure i (0 energy,
// 1 upgrade levels, 2 experience).
class TableProperties : public sa::Component {
  public:
    static constexpr int kEnergy = 0;
    static constexpr int kUpgrades = 1;
    static constexpr int kXP = 2;

    // A panel built without that label ignores the write.
    void SetText(int propIndex, std::string value);
};

}  // namespace game
