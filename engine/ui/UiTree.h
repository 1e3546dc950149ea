#pragma once
#include <vector>

#include "engine/util/Vec2.h"

namespace sa {

class Canvas;
class GameObject;
class World;

// Walks of the interface trees shared by touch routing, drawing and the playtest queries.
class UiTree {
  public:
    // Running canvases in drawing order (lowest sorting order first; equal orders by creation).
    static std::vector<Canvas*> Canvases(World& world);
    // The topmost element under a screen point that takes touches: active, a raycast target, inside
    // its rect and any scroll list clip, not under a group that lets touches through. Null when the
    // point is on no element (it then belongs to the world).
    static GameObject* Raycast(World& world, Vec2 screenPos);
    // Lays out every layout group and scroll list below the root, innermost first.
    static void Layout(GameObject& root);
    static void LayoutAll(World& world);
};

}  // namespace sa
