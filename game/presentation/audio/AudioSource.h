#pragma once
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"

namespace game {

// A sound player that lives on a scene object, so faders and the conversation box can point at it by
// handle. It takes the program's device when created and, when `clipName` is set and no clip was
// given, that clip from the library; fields set later are picked up when it starts or plays.
class AudioSource : public sa::Component {
  public:
    sa::AudioPlayer player;
    std::string clipName;
    bool playOnStart = false;

    // Takes the device and the named clip if it has none yet (fields may be set after creation).
    void Prepare();

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
