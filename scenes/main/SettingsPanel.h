#pragma once

namespace sa {
class World;
}

namespace scenes {

// The settings panel: volume, camera speed, reward effects, the theme cards and the agency characters
// with the chosen mascot; opened from the bottom bar.
void BuildSettingsPanel(sa::World& world);

}  // namespace scenes
