#pragma once

namespace game {

// Connects the panel components' hooks to the game's press button and shrink animation. The
// corporation offer hook is left to the corporations' own screen.
struct PanelLinks {
    static void Connect();
};

}  // namespace game
