#include "game/presentation/settings/SettingVolumeSetup.h"

#include "engine/audio/AudioDevice.h"
#include "game/core/store/Player.h"
#include "game/presentation/audio/AudioServices.h"

namespace game {

float SettingVolumeSetup::StoredVolume() {
    return sa::ClampVolume(Player::GetFloat(kVolumeKey, kDefaultPercent) / 100.f);
}

void SettingVolumeSetup::Update(float) {
    if (sa::AudioDevice* device = AudioServices::Device()) device->SetMasterVolume(StoredVolume());
}

}  // namespace game
