#pragma once

namespace sa {
class World;
}

namespace scenes {

// The tutorial layer: the pointing hand, the agency name panel with its on-screen keyboard, the
// conversation scripts, and their connection to the departments, tables and shop.
void BuildTutorial(sa::World& world);

}  // namespace scenes
