#pragma once
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiPainter.h"

namespace sa {

class GameObject;
class Renderer;
class World;

// Draws the running canvases of a world, lowest sorting order first, each tree parent before
// children, with group alpha and scroll list clips. Sprites and text come from the render module
// through the resolver and text drawer.
class UiSystem {
  public:
    void SetSpriteResolver(UiPainter::SpriteResolver f) { sprites_ = std::move(f); }
    void SetTextDrawer(UiPainter::TextDrawer f) { text_ = std::move(f); }

    void Draw(World& world, Renderer& renderer);

  private:
    void DrawTree(GameObject& o, const UiFrame& frame, UiPainter& painter, float alpha);

    UiPainter::SpriteResolver sprites_;
    UiPainter::TextDrawer text_;
};

}  // namespace sa
