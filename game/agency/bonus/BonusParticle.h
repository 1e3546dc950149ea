#pragma once
#include "engine/core/Component.h"

namespace game {

// A coin or a "+n" of a bonus tap: it rises, sways to its side and fades, then removes itself.
class BonusParticle : public sa::Component {
  public:
    float lifetime = 0.9f;   // seconds
    float rise = 260.f;      // pixels a second
    float direction = 1.f;   // the sway's side, -1 or +1
    float speed = 0.f;       // the sway in pixels a second (the scene's text particles draw 15..40)

  protected:
    void Update(float dt) override;

  private:
    float age_ = 0.f;
};

}  // namespace game
