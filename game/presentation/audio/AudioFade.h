#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class AudioSource;

// Fades a sound player's volume from `from` to `to` over `duration` seconds of play. A zero (or
// negative) duration sets the end volume at once.
class AudioFade : public sa::Component {
  public:
    sa::Handle<AudioSource> audioSource;  // its own object's when not set
    float from = 0.f;
    float to = 1.f;
    float duration = 2.f;
    bool fade = false;
    // Starts the player's sound when it is not playing (the menu music); a voice that plays its own
    // syllables leaves this off.
    bool startSound = false;

    void Play();
    void Stop() { fade = false; }

  protected:
    void Update(float dt) override;

  private:
    AudioSource* Source();
    void Step(float dt);
};

}  // namespace game
