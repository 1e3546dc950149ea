#pragma once

namespace game {

// The conversations launches start; the tutorials above the rockets provide them.
class ILaunchConversations {
  public:
    virtual ~ILaunchConversations() = default;
    // A ready-made rocket was bought.
    virtual void TutorialLaunchRocket() = 0;
    // A satellite reached its orbit.
    virtual void ShowSuccessRocket() = 0;
};

}  // namespace game
