#pragma once

namespace sa {
class World;
}

namespace scenes {

// The small first scene: a picture, a "Loading..." line, and the loader that brings in the main scene.
void BuildLoadingScene(sa::World& world);

}  // namespace scenes
