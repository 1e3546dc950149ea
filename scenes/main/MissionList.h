#pragma once

namespace sa {
class World;
}

namespace scenes {

// The mission list screen with its entry templates, opened from the bottom bar.
void BuildMissionList(sa::World& world);

}  // namespace scenes
