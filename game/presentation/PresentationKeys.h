#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/store/Key.h"

namespace game {

// Stored settings and the values that presentation components read under keys their scene names.
class PresentationKeys {
  public:
    // Master volume in percent.
    static inline const Key<float> kVolume{"prop_volume", 100.f};
    // The music's and the effects' volumes in percent, under the master volume.
    static inline const Key<float> kMusicVolume{"prop_music_volume", 100.f, 0.f, 100.f};
    static inline const Key<float> kEffectsVolume{"prop_effects_volume", 100.f, 0.f, 100.f};
    // The interface's text size in percent: 100, 115 or 130.
    static inline const Key<std::int32_t> kInterfaceScale{"prop_setting_ui_scale", 100, 100, 130};
    // Unlock flag: conversations type three times faster. (Calmer motion is CoreKeys::kReducedMotion.)
    static constexpr const char* kFastText = "prop_setting_fast_text";
    // How far a drag moves the camera.
    static inline const Key<float> kCameraSpeed{"prop_camera_speed", 0.4f};
    // The chosen character's id.
    static inline const Key<std::string> kSelectedCharacter{"key_selected_character", "CharacterDefault"};

    // Unlock flag: the place of the agency map with that name was opened once; until then it wears a
    // "new" badge.
    static std::string PlaceOpenedFlag(std::string_view place) { return "map_opened_" + std::string(place); }

    // A choice shared by a group of buttons, under the key the scene gives them: none chosen at first.
    static Key<std::string> Choice(std::string_view name) { return Key<std::string>{std::string(name), ""}; }
    // The statistics panel's page last chosen by its tabs; it opens on that page again.
    static inline const Key<std::string> kStatisticsPage{"prop_choice_statistics_page", ""};
    // An integer a visibility rule watches, under the key the scene gives it: 0 when never stored.
    static Key<std::int32_t> WatchedInt(std::string_view name) {
        return Key<std::int32_t>{std::string(name), 0};
    }
};

}  // namespace game
