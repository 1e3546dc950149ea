#pragma once

namespace sa {
class GameObject;
}

namespace game {

// The scene's camera focus as buildings, plots and the module dialog use it; without one in the
// world nothing focuses (and nothing reads as focused).
class AgencyCamera {
  public:
    static void Focus(sa::GameObject& target);
    static void Stop();
    // Focuses on the target, or stops when the camera was focused; returns whether it is focused now.
    static bool FocusSwitch(sa::GameObject& target);
    static bool focused();
};

}  // namespace game
