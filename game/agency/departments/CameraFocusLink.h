#pragma once
#include <functional>

namespace sa {
class GameObject;
}

namespace game {

// The agency's side of the camera focus. Buildings, plots and the module dialog focus through here;
// the camera component connects `onFocus` and `onStop` to its own motion. The focus flag lives here so
// that a second tap on a focused building closes its enter button whether or not the camera moves.
class CameraFocusLink {
  public:
    static inline std::function<void(sa::GameObject& target)> onFocus;
    static inline std::function<void()> onStop;

    static void Focus(sa::GameObject& target);
    static void Stop();
    // Focuses on the target, or stops when the camera was focused; returns whether it is focused now.
    static bool FocusSwitch(sa::GameObject& target);
    static bool focused() { return focus_; }

  private:
    static inline bool focus_ = false;
};

}  // namespace game
