#pragma once

namespace sa {
class World;
}

namespace scenes {

// The world camera's panning and focus on "Main Camera", and the agency map's camera settings
// ("CameraConfigs/Map"). Other screens add their own CameraSwipeConfig under "CameraConfigs"
// and show exactly one at a time.
void BuildCameraRig(sa::World& world);

}  // namespace scenes
