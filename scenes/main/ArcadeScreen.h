#pragma once
#include <string>

#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
class World;
}  // namespace sa

namespace scenes {

// The arcade's full screens stand in the world far east of the map (x = 2000). Each is entered as a
// department is (black fade, the map hidden) and left by the bar's Leave or its own Back button.
inline constexpr float kArcadeX = 2000.f;

// A hidden screen root at `at` with its camera settings: the camera stands on it and does not pan.
sa::GameObject* MakeArcadeScreen(sa::World& world, const std::string& name, sa::Vec3 at);
// The screen's interface, shown only while the screen is; meanwhile the map's camera settings rest.
void AttachArcadeCanvas(sa::GameObject* screen, sa::GameObject* canvas);
// Hides the map and shows the screen, behind the black fade.
void OpenArcadeScreen(sa::World& world, const std::string& name);

}  // namespace scenes
