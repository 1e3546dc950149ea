#pragma once
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"

namespace game {

// The game's shared sound players. One in the scene, on an object that stays active for the whole run.
// Players left without a clip by the scene get the game's own sounds when created.
class GameAudio : public sa::Component {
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
    void PlayBuySound();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
