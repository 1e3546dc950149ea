/*
 * Holds two raw pointers that it does not own, and turns clip names into clips through the
 * library.
 */
#include "game/presentation/audio/AudioServices.h"

#include "engine/audio/ClipLibrary.h"

namespace game {

void AudioServices::Set(sa::AudioDevice* device, sa::ClipLibrary* clips) {
    device_ = device;
    clips_ = clips;
}

sa::ClipPtr AudioServices::Clip(std::string_view name) {
    return clips_ ? clips_->Get(name) : nullptr;
}

}  // namespace game
