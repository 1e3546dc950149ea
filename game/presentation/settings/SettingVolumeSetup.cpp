/*
 * Copies three stored percentages to the audio device every frame, so a changed setting takes
 * effect without any notification.
 */
#include "game/presentation/settings/SettingVolumeSetup.h"

#include "engine/audio/AudioDevice.h"
#include "game/core/store/Player.h"
#include "game/presentation/audio/AudioServices.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

float SettingVolumeSetup::StoredVolume() {
    // A stored 50 becomes 0.5; a stored 150 becomes 1.5, which the clamp brings back to 1.
    return sa::ClampVolume(Player::Get(PresentationKeys::kVolume) / 100.f);
}

void SettingVolumeSetup::Update(float) {
    sa::AudioDevice* device = AudioServices::Device();
    // Asked for again each frame, so a device that appears later still gets its volumes.
    if (!device) return;
    device->SetMasterVolume(StoredVolume());
    device->SetGroupVolume(sa::AudioGroup::Music, sa::ClampVolume(Player::Get(PresentationKeys::kMusicVolume) / 100.f));
    device->SetGroupVolume(sa::AudioGroup::Effects,
                           sa::ClampVolume(Player::Get(PresentationKeys::kEffectsVolume) / 100.f));
}

}  // namespace game
