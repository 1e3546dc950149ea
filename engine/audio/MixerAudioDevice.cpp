/*
 * Plays clips through SDL_mixer, pairing each mixer channel with a slot that records the serial,
 * volume, group and clip of its latest sound. Open starts SDL audio and the mixer, and the
 * destructor undoes both. Play fills a slot and hands out its channel and serial; calls that take
 * a voice go through Find, which rejects handles whose sound has ended or been replaced. Volume
 * setters update the stored levels first, then ApplyVolume sends their product to the channel.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace sa {
namespace {

bool g_open = false;

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const MixerOptions& options, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (g_open) return fail("a mixer device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("SDL audio init failed: ") + SDL_GetError());
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.outputChannels, options.chunkSize) !=
        0) {
        // The message is copied before the subsystem is shut down, since later SDL calls may
        // replace the error text. The quit balances the successful init above.
        std::string why = std::string("Mix_OpenAudio failed: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(why));
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The opened format may differ from the requested one, and chunks are converted to it on
    // loading, so clip lengths must be computed from these queried values.
    Mix_QuerySpec(&freq, &format, &channels);
    const int voices = Mix_AllocateChannels(std::max(1, options.voices));
    g_open = true;
    return std::unique_ptr<MixerAudioDevice>(
        new MixerAudioDevice(voices, freq, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)));
}

MixerAudioDevice::MixerAudioDevice(int voices, int frequency, int channels, int bytesPerSample)
    : slots_(static_cast<std::size_t>(std::max(1, voices))),
      frequency_(frequency),
      outChannels_(channels),
      bytesPerSample_(std::max(1, bytesPerSample)) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Order matters: playback halts first, then the slots release their clips while the mixer is
    // still open, and only then are the mixer and the SDL subsystem closed.
    Mix_HaltChannel(-1);
    slots_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

ClipPtr MixerAudioDevice::LoadClipMemory(std::string name, std::span<const uint8_t> bytes,
                                         std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        if (error) *error = "empty or oversized sound data";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer free the RWops, even when decoding fails. The chunk has its own
    // decoded buffer, so `bytes` need only last for this call.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        if (error) *error = std::string("cannot decode sound: ") + Mix_GetError();
        return nullptr;
    }
    // One frame is one sample for every output channel. In 16-bit stereo at 44100 Hz a frame is 4
    // bytes, so a chunk of 176400 bytes lasts 176400 / 4 / 44100 = 1 second.
    const double frameBytes = static_cast<double>(outChannels_) * bytesPerSample_;
    const double length = frequency_ > 0 ? chunk->alen / frameBytes / frequency_ : 0.0;
    std::shared_ptr<void> native(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return std::make_shared<AudioClip>(std::move(name), length, frequency_, outChannels_,
                                       std::vector<int16_t>{}, std::move(native), this);
}

// Returns the slot only while this very sound is playing: voice {3, 7} stops matching once channel
// 3 restarts with serial 8. Asking Mix_Playing means a finished sound is gone at once, even if
// Advance has not yet released its clip.
const MixerAudioDevice::Slot* MixerAudioDevice::Find(Voice v) const {
    if (v.channel < 0 || v.channel >= static_cast<int>(slots_.size())) return nullptr;
    const Slot& s = slots_[static_cast<std::size_t>(v.channel)];
    return (s.clip && s.serial == v.serial && Mix_Playing(v.channel)) ? &s : nullptr;
}

void MixerAudioDevice::ApplyVolume(int channel) const {
    const Slot& s = slots_[static_cast<std::size_t>(channel)];
    // Scales the 0..1 product to the mixer's 0..128 range: master 0.5, group 0.5 and voice 1 give
    // 32.
    Mix_Volume(channel, static_cast<int>(std::lround(master_ * GroupVolume(s.group) * s.volume * MIX_MAX_VOLUME)));
}

Voice MixerAudioDevice::Play(const ClipPtr& clip, const PlayParams& params) {
    // The owner check comes before the cast below, because Native() is an untyped pointer that is
    // a Mix_Chunk only for clips made by this device.
    if (!clip || clip->Owner() != this || !clip->Native()) return {};
    int ch = params.channel;
    if (ch >= static_cast<int>(slots_.size())) return {};
    if (ch < 0) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!Mix_Playing(static_cast<int>(i))) {
                ch = static_cast<int>(i);
                break;
            }
        }
        if (ch < 0) return {};
    } else {
        // Halts the old sound before the slot is overwritten, since assigning s.clip may drop the
        // last reference to the chunk being mixed. Stop and StopAll keep the same order.
        Mix_HaltChannel(ch);
    }
    Slot& s = slots_[static_cast<std::size_t>(ch)];
    s.serial = nextSerial_++;
    s.volume = ClampVolume(params.volume);
    s.group = params.group;
    s.clip = clip;
    ApplyVolume(ch);  // before starting, so the first buffer already has the right level
    if (Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(clip->Native()), params.loop ? -1 : 0) < 0) {
        // An empty clip marks the slot as unused, so Find cannot match it and the volume setters
        // skip it.
        s.clip.reset();
        return {};
    }
    return {ch, s.serial};
}

void MixerAudioDevice::Stop(Voice voice) {
    if (Find(voice)) {
        Mix_HaltChannel(voice.channel);
        slots_[static_cast<std::size_t>(voice.channel)].clip.reset();
    }
}

void MixerAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
    for (Slot& s : slots_) s.clip.reset();
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    return Find(voice) != nullptr;
}

void MixerAudioDevice::SetVoiceVolume(Voice voice, float volume) {
    if (!Find(voice)) return;
    slots_[static_cast<std::size_t>(voice.channel)].volume = ClampVolume(volume);
    ApplyVolume(voice.channel);
}

float MixerAudioDevice::VoiceVolume(Voice voice) const {
    const Slot* s = Find(voice);
    return s ? s->volume : 0.f;
}

void MixerAudioDevice::SetMasterVolume(float volume) {
    master_ = ClampVolume(volume);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].clip) ApplyVolume(static_cast<int>(i));
    }
}

void MixerAudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    // The base must store the new level first, because ApplyVolume reads it back through
    // GroupVolume.
    AudioDevice::SetGroupVolume(group, volume);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].clip && slots_[i].group == group) ApplyVolume(static_cast<int>(i));
    }
}

AudioGroup MixerAudioDevice::VoiceGroup(Voice voice) const {
    const Slot* s = Find(voice);
    return s ? s->group : AudioGroup::Effects;
}

void MixerAudioDevice::Advance(float) {
    // Release finished clips so an unloaded clip's chunk can go.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].clip && !Mix_Playing(static_cast<int>(i))) slots_[i].clip.reset();
    }
}

}  // namespace sa
