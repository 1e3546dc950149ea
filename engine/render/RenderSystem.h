#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/util/Picture.h"

namespace sa {

class Renderer;
class World;

// Draws frames: the camera's background, the world's sprites it sees (sorted, masked), then the
// overlays (interface canvases) in the order they were added.
class RenderSystem {
  public:
    using Overlay = std::function<void(Renderer&)>;

    static RenderSystem& Default();

    int AddOverlay(Overlay overlay);
    void RemoveOverlay(int id);

    // Through the world's main camera, sized to the renderer; without a camera only the background
    // and overlays.
    void RenderFrame(World& world, Renderer& renderer);
    // Sprites seen by a view (its pixel size is taken from the renderer), with or without overlays.
    void RenderView(World& world, Renderer& renderer, CameraView view, bool withOverlays);

    // A picture of one object layer seen by a camera at (x, y, -10) with that half-height, on a
    // transparent background. No object or target is left behind.
    Picture RenderLayerToPicture(World& world, int layer, float x, float y, float orthographicSize,
                                 int width = 512, int height = 512);
    // By layer name ("Shot"); an empty picture and a log line for an unknown name.
    Picture RenderLayerToPicture(World& world, std::string_view layerName, float x, float y,
                                 float orthographicSize, int width = 512, int height = 512);

  private:
    struct Entry {
        int id;
        Overlay overlay;
    };
    std::vector<Entry> overlays_;
    int nextId_ = 1;
};

}  // namespace sa
