#pragma once

namespace sa {
class Runtime;
}

namespace scenes {

inline constexpr const char* kFirstScene = "Loading";

// Registers every scene and start-up hook with the runtime's world and plugs the game into the
// runtime (its store facade for playtest writes).
void SetUpGame(sa::Runtime& runtime);

}  // namespace scenes
