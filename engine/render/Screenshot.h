#pragma once
#include <string>

#include "engine/util/Picture.h"

namespace sa {

class RenderSystem;
class World;

// The current frame drawn by the software renderer at a chosen size, as the window would show it.
class Screenshot {
  public:
    static Picture Capture(World& world, RenderSystem& system, int width, int height);
    // False, with a log line, when the picture cannot be made or written.
    static bool SavePng(World& world, RenderSystem& system, int width, int height, const std::string& path);
};

}  // namespace sa
