/*
 * Gives the scene's shared players a device and a fallback clip on waking, and leads callers to
 * the instance through a cached handle. Waking sets that handle and destruction clears it. When it
 * is empty, a search of the current world fills it again.
 */
#include "game/presentation/audio/GameAudio.h"

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "game/presentation/audio/AudioServices.h"

namespace game {

namespace {

sa::Handle<GameAudio>& Cached() {
    static sa::Handle<GameAudio> audio;
    return audio;
}

void Prepare(sa::AudioPlayer& player, const char* clip) {
    if (!player.Device()) player.SetDevice(AudioServices::Device());
    if (!player.Clip()) player.SetClip(AudioServices::Clip(clip));
}

}  // namespace

GameAudio* GameAudio::GetGameAudio() {
    if (GameAudio* a = Cached().get()) return a;
    sa::World* world = sa::World::Current();
    GameAudio* found = world ? world->FindObjectOfType<GameAudio>(true) : nullptr;
    // A failed search stores an empty handle, so the next call searches the world again.
    Cached() = sa::Handle<GameAudio>(found);
    return found;
}

void GameAudio::Awake() {
    Prepare(buySound, "sound_buy");
    Prepare(moneySound, "sound_money");
    Prepare(xpSound, "sound_xp");
    Prepare(cryptocurrencySound, "sound_coin");
    Prepare(soundButton, "sound_button");
    Prepare(audioSource, "sound_button");
    Cached() = sa::Handle<GameAudio>(this);
}

void GameAudio::OnDestroy() {
    // Only the cached instance clears the handle; destroying another one must not cut callers off
    // from it.
    if (Cached().get() == this) Cached() = {};
}

void GameAudio::PlayEffectOnce(EffectSoundSource source, const std::string& clip) {
    sa::AudioPlayer& p = source == EffectSoundSource::Crypto ? cryptocurrencySound : moneySound;
    if (sa::ClipPtr c = AudioServices::Clip(clip)) p.PlayOneShot(c);
}

void GameAudio::StopEffect(EffectSoundSource source) {
    (source == EffectSoundSource::Crypto ? cryptocurrencySound : moneySound).Stop();
}

void GameAudio::PlayBuySound() {
    if (!buySound.IsPlaying()) buySound.Play();
}

}  // namespace game
