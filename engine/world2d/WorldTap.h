#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/IWorldPointer.h"
#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace sa {

class Collider2D;
class GameObject;

// The tap surface under the interface: takes the touches no widget took (EventSystem world
// handler), turns them into world points through the main camera and tells the object whose
// collider is under the point, nearest the camera first (lowest z, then newest). Press goes to the
// object under the press, release to that same object, click to the object under the release.
class WorldTap : public Component, public IWorldPointer {
  public:
    // Object layers the taps look at (all by default).
    uint32_t layerMask = 0xFFFFFFFFu;

    // The screen pixel of the object's collider centre (its own, else its first child's) through
    // the main camera; nullopt without collider or camera.
    static std::optional<Vec2> ScreenPointOf(GameObject& object);

    // The collider a tap at this screen point would hit.
    Collider2D* ColliderAtScreen(Vec2 screenPos) const;
    // The world point of the last press or release seen (z = 0).
    const Vec3& lastWorldPoint() const { return lastWorldPoint_; }

    void OnWorldPress(int touchId, Vec2 screenPos) override;
    void OnWorldRelease(int touchId, Vec2 screenPos, Vec2 delta) override;

  protected:
    // Takes the world surface of the scene's event system, if there is one.
    void OnEnable() override;

  private:
    std::optional<Vec3> ToWorld(Vec2 screenPos) const;
    GameObject* ObjectAt(Vec3 worldPoint) const;

    Vec3 lastWorldPoint_{};
    std::map<int, Handle<GameObject>> pressed_;
};

}  // namespace sa
