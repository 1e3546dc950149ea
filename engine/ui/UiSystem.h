#pragma once
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiPainter.h"

namespace sa {

class GameObject;
class RenderSystem;
class Renderer;
class World;

// Draws the running canvases of a world, lowest sorting order first, each tree parent before
// children, with group alpha and scroll list clips. Sprites and text come from the render module
// through the resolver and text drawer; by default the render module's sprite library and text
// renderer.
class UiSystem {
  public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void SetSpriteResolver(UiPainter::SpriteResolver f) { sprites_ = std::move(f); }
    void SetTextDrawer(UiPainter::TextDrawer f) { text_ = std::move(f); }

    void Draw(World& world, Renderer& renderer);
    // Draws the world's interface as an overlay of the render system's frames, until Detach or the
    // destruction of this object (which must outlive neither the world nor the render system).
    void Attach(World& world, RenderSystem& renderSystem);
    void Detach();

  private:
    void DrawTree(GameObject& o, const UiFrame& frame, UiPainter& painter, float alpha);

    UiPainter::SpriteResolver sprites_;
    UiPainter::TextDrawer text_;
    RenderSystem* attached_ = nullptr;
    int overlay_ = 0;
};

}  // namespace sa
