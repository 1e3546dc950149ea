#pragma once

namespace game {

// The conversation a department starts; the tutorials above the agency provide it.
class IDepartmentConversations {
  public:
    virtual ~IDepartmentConversations() = default;
    // The welcome, a moment after the player first enters a department.
    virtual void WelcomerTimed() = 0;
};

}  // namespace game
