#pragma once
#include <functional>

#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"
#include "engine/world2d/WorldTap.h"

namespace sa {
class World;
}

namespace game {

// The full-screen tap surface behind the interface: the engine's world tap, which also remembers
// where the last tap landed. World buttons under a tap run their clicks through it.
class WorldButtonInput : public sa::WorldTap {
  public:
    static inline sa::Vec3 lastWorldClick{};        // the last tap anywhere (z = 0)
    static inline sa::Vec3 lastWorldClickButton{};  // the last tap that reached a world button

    // Whether the scene's camera swipe is being dragged; no swipe reads as not dragging.
    static bool CameraDragging();

    // The world point of the tap being handled by the scene's tap surface.
    static sa::Vec3 TapPoint(sa::World& world);

    void OnWorldRelease(int touchId, sa::Vec2 screenPos, sa::Vec2 delta) override;
};

}  // namespace game
