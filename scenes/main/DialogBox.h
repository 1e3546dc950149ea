#pragma once

namespace sa {
class World;
}

namespace scenes {

// The conversation box at the bottom of the screen, and the HUD's help button that opens a short talk.
void BuildDialogBox(sa::World& world);

}  // namespace scenes
