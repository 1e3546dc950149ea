#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The level-up burst: stars thrown out from the middle of the view, cleared after a few seconds.
class LevelUpParticles : public sa::Component {
  public:
    int particles = 20;
    std::vector<sa::Handle<sa::GameObject>> particleList;

    static constexpr const char* kResource = "XPParticleLevelUp";
    static constexpr float kLifetime = 5.f;
    // The throw speed is measured on a 60-frames-a-second frame, so the burst looks the same at any
    // frame rate.
    static constexpr float kThrow = 500.f / 60.f;

    void Particle();
};

}  // namespace game
