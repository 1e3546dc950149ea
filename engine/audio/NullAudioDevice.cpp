/*
 * Simulates playback without output: the clock now_ moves only in Advance, and a voice's state
 * follows from its start time and its clip's length. Play stamps a slot with a fresh serial and
 * the current time, Find matches handles against that serial, and Live decides whether the sound
 * is still running. Play also counts starts by clip name, and those counts outlive the voices.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/Wav.h"

namespace sa {

NullAudioDevice::NullAudioDevice(int channels) : slots_(static_cast<std::size_t>(std::max(1, channels))) {}

ClipPtr NullAudioDevice::LoadClipMemory(std::string name, std::span<const uint8_t> bytes,
                                        std::string* error) {
    std::optional<WavData> wav = DecodeWav(bytes, error);
    if (!wav) return nullptr;
    const double length = wav->LengthSeconds();
    return std::make_shared<AudioClip>(std::move(name), length, wav->sampleRate, wav->channels,
                                       std::move(wav->samples), nullptr, this);
}

// Computed from the clock on demand. A 0.5 s clip started at 2.0 is live at 2.4 and over at 2.5. A
// clip of zero length is never live, even when looped, although Play still counts it and returns a
// voice.
bool NullAudioDevice::Live(const Slot& s) const {
    const double length = s.clip ? s.clip->LengthSeconds() : 0.0;
    return s.active && length > 0.0 && (s.loop || now_ - s.start < length);
}

const NullAudioDevice::Slot* NullAudioDevice::Find(Voice v) const {
    if (v.channel < 0 || v.channel >= static_cast<int>(slots_.size())) return nullptr;
    const Slot& s = slots_[static_cast<std::size_t>(v.channel)];
    return (s.serial == v.serial && Live(s)) ? &s : nullptr;
}

Voice NullAudioDevice::Play(const ClipPtr& clip, const PlayParams& params) {
    if (!clip) return {};
    int ch = params.channel;
    if (ch >= static_cast<int>(slots_.size())) return {};
    if (ch < 0) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!Live(slots_[i])) {
                ch = static_cast<int>(i);
                break;
            }
        }
        if (ch < 0) return {};
    }
    Slot& s = slots_[static_cast<std::size_t>(ch)];
    // A fresh serial is all it takes to replace a sound on a requested channel: handles to the old
    // one no longer match in Find.
    s.serial = nextSerial_++;
    s.active = true;
    s.loop = params.loop;
    s.volume = ClampVolume(params.volume);
    s.group = params.group;
    s.start = now_;
    s.clip = clip;
    ++plays_[clip->Name()];
    ++total_;
    return {ch, s.serial};
}

void NullAudioDevice::Stop(Voice voice) {
    if (Slot* s = Find(voice)) {
        s->active = false;
        s->clip.reset();
    }
}

void NullAudioDevice::StopAll() {
    for (Slot& s : slots_) {
        s.active = false;
        s.clip.reset();
    }
}

bool NullAudioDevice::IsPlaying(Voice voice) const {
    return Find(voice) != nullptr;
}

void NullAudioDevice::SetVoiceVolume(Voice voice, float volume) {
    if (Slot* s = Find(voice)) s->volume = ClampVolume(volume);
}

AudioGroup NullAudioDevice::VoiceGroup(Voice voice) const {
    const Slot* s = Find(voice);
    return s ? s->group : AudioGroup::Effects;
}

float NullAudioDevice::VoiceVolume(Voice voice) const {
    const Slot* s = Find(voice);
    return s ? s->volume : 0.f;
}

void NullAudioDevice::Advance(float dt) {
    // Refuses zero, negative, NaN and infinite steps, so the clock cannot run backwards. A single
    // NaN would stick in now_ and end every voice that does not loop.
    if (!(dt > 0.f) || !std::isfinite(dt)) return;
    now_ += dt;
    for (Slot& s : slots_) {
        // Live already reports the end of a sound, so this sweep only releases the clips of
        // finished voices.
        if (s.active && !Live(s)) {
            s.active = false;
            s.clip.reset();
        }
    }
}

int NullAudioDevice::PlayCount(const std::string& clipName) const {
    auto it = plays_.find(clipName);
    return it == plays_.end() ? 0 : it->second;
}

// Clears the tallies only; the clock and the playing voices carry on.
void NullAudioDevice::ResetPlayCounts() {
    plays_.clear();
    total_ = 0;
}

int NullAudioDevice::ActiveVoiceCount() const {
    int n = 0;
    for (const Slot& s : slots_) n += Live(s) ? 1 : 0;
    return n;
}

}  // namespace sa
