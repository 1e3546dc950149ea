#pragma once
#include <string>

namespace game {

// The pop-ups the economy shows rather than computes; the scene's pop-ups provide them.
class IEconomyMessages {
  public:
    virtual ~IEconomyMessages() = default;
    // The object tagged "NotEnoughWarn": its first child's label shows `labelText`, then it opens.
    virtual void ShowWarning(const std::string& labelText) = 0;
    // The centre-screen success label shows `text` for a moment.
    virtual void ShowSuccess(const std::string& text) = 0;
    // The level-up panel with `level` in its "XPIcon/Level" label, and its show.
    virtual void ShowLevelUp(int level) = 0;
};

}  // namespace game
