#pragma once
#include "engine/core/Component.h"

namespace game {

// Hands the stored accessibility settings to the engine's interface every frame: the interface scale
// (text 100, 115 or 130 % of its size, still fitted to its box) and calm motion.
class AccessibilitySetup : public sa::Component {
  public:
    // The stored scale as a factor, only ever 1, 1.15 or 1.3 (anything else stored reads as the nearest
    // of them at or below it).
    static float StoredTextScale();

  protected:
    void Update(float dt) override;
};

}  // namespace game
