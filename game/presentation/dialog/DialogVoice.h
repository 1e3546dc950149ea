#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Fades the speaking voice, a looping sound, linearly between two volumes over `duration` seconds.
class DialogVoice : public sa::Component {
  public:
    std::string clip = "sound_voice";
    float duration = 2.f;  // 0 jumps at once

    void Fade(float from, float to);
    float volume() const { return volume_; }
    float target() const { return to_; }

  protected:
    void Update(float dt) override;
    void OnDisable() override;

  private:
    void Apply(float v);
    float volume_ = 0.f;
    float from_ = 0.f, to_ = 0.f;
    float elapsed_ = 0.f;
    bool fading_ = false;
};

}  // namespace game
