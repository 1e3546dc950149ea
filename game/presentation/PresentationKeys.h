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
    // How far a drag moves the camera.
    static inline const Key<float> kCameraSpeed{"prop_camera_speed", 0.4f};
    // The chosen character's id.
    static inline const Key<std::string> kSelectedCharacter{"key_selected_character", "CharacterDefault"};

    // A choice shared by a group of buttons, under the key the scene gives them: none chosen at first.
    static Key<std::string> Choice(std::string_view name) { return Key<std::string>{std::string(name), ""}; }
    // An integer a visibility rule watches, under the key the scene gives it: 0 when never stored.
    static Key<std::int32_t> WatchedInt(std::string_view name) {
        return Key<std::int32_t>{std::string(name), 0};
    }
};

}  // namespace game
