#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class Camera;
class GameObject;
}  // namespace sa

namespace game {

class FollowScreenInWorld;

// Keeps an interface box over a point of the world. The boxes of a screen canvas are laid out from
// their anchored position, so a widget that follows a table (its progress bar) is placed through
// here, at the target and offset its FollowScreenInWorld names.
class ScreenRectOverWorld : public sa::Component {
  public:
    // Puts `box` (a direct child of a canvas or rect) over `world`; false when it cannot.
    static bool Place(sa::GameObject& box, const sa::Camera& camera, const sa::Vec3& world);

  protected:
    void Update(float dt) override;

  private:
    sa::Handle<FollowScreenInWorld> follow_;
};

}  // namespace game
