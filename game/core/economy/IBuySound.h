#pragma once

namespace game {

// The purchase sound, from the game's audio.
class IBuySound {
  public:
    virtual ~IBuySound() = default;
    // Plays the buy sound unless it is already playing.
    virtual void PlayBuySound() = 0;
};

}  // namespace game
