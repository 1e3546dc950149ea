#pragma once
#include <string>

namespace game {

// The shared sound players the reward effects play on: money, experience and popularity share one,
// crypto-coins have their own.
enum class EffectSoundSource { Money, Crypto };

class IEffectSounds {
  public:
    virtual ~IEffectSounds() = default;
    virtual void PlayEffectOnce(EffectSoundSource source, const std::string& clip) = 0;
    virtual void StopEffect(EffectSoundSource source) = 0;
};

}  // namespace game
