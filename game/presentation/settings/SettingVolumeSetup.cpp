#include "game/presentation/settings/SettingVolumeSetup.h"

#include "engine/audio/AudioDevice.h"
#include "game/core/store/Player.h"
#include "game/presentation/audio/AudioServices.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

float SettingVolumeSetup::StoredVolume() {
    return sa::ClampVolume(Player::Get(PresentationKeys::kVolume) / 100.f);
}

void SettingVolumeSetup::Update(float) {
    if (sa::AudioDevice* device = AudioServices::Device()) device->SetMasterVolume(StoredVolume());
}

}  // namespace game
