#pragma once
#include <optional>

#include "engine/util/Vec2.h"

namespace sa {
class GameObject;
}

namespace game {

// Interface objects placed by screen pixel (bottom-left origin), whatever the window's size: the
// reward icons fly in screen space while the canvas lays them out in its own units.
class ScreenPlacement {
  public:
    // The screen pixel of the object's pivot; nullopt when it is not under a canvas.
    static std::optional<sa::Vec2> PivotOf(const sa::GameObject& object);
    // The centre of its box, where an icon aims.
    static std::optional<sa::Vec2> CentreOf(const sa::GameObject& object);
    // Moves the object's pivot onto a screen pixel (anchoring it at its parent's bottom-left corner).
    static void Place(sa::GameObject& object, sa::Vec2 screen);
    // Screen pixels per canvas unit for the object (1 when not under a canvas).
    static float ScaleOf(const sa::GameObject& object);
};

}  // namespace game
