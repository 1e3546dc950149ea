#pragma once

namespace sa {
class World;
}

namespace scenes {

// A small scene that shows the engine at work: a label and a button that counts taps.
void BuildDemoScene(sa::World& world);

}  // namespace scenes
