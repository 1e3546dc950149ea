#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/presentation/effects/LevelUpParticles.h"
#include "game/presentation/effects/ScaleAnimation.h"

namespace game {

// On the level-up panel: each time it opens, the star burst, the level-up sound and the level star
// popping in.
class LevelUpEffects : public sa::Component {
  public:
    sa::Handle<LevelUpParticles> particles;
    sa::Handle<ScaleAnimation> starPop;

    void Play();
};

}  // namespace game
