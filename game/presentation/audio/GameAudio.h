#pragma once
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "game/core/economy/IBuySound.h"
#include "game/presentation/effects/IEffectSounds.h"

namespace game {

// The game's shared sound players. One in the scene, on an object that stays active for the whole run.
// Players left without a clip by the scene get the game's own sounds when created. The scene binds it
// as the buy sound and the reward effects' sounds.
class GameAudio : public sa::Component, public IBuySound, public IEffectSounds {
  public:
    sa::AudioPlayer buySound;
    sa::AudioPlayer moneySound;
    sa::AudioPlayer xpSound;
    sa::AudioPlayer cryptocurrencySound;
    sa::AudioPlayer soundButton;
    // The object's own player: the press buttons play their click through it.
    sa::AudioPlayer audioSource;

    static GameAudio* GetGameAudio();

    // The buy sound, unless it is still playing (a burst of purchases rings once).
    void PlayBuySound() override;
    // Money, experience and popularity arrive on the money player, crypto-coins on their own.
    void PlayEffectOnce(EffectSoundSource source, const std::string& clip) override;
    void StopEffect(EffectSoundSource source) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
