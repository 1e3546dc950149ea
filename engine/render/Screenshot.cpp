/*
 * Draws one frame through RenderSystem into a temporary headless renderer and reads it back as a
 * picture, which SavePng encodes and writes to disk.
 */
#include "engine/render/Screenshot.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/util/Png.h"

namespace sa {

Picture Screenshot::Capture(World& world, RenderSystem& system, int width, int height) {
    auto target = Renderer::CreateHeadless(width, height);
    if (!target) return {};
    system.RenderFrame(world, *target);
    return target->ReadPixels();
}

bool Screenshot::SavePng(World& world, RenderSystem& system, int width, int height, const std::string& path) {
    const Picture picture = Capture(world, system, width, height);
    const std::vector<uint8_t> png = Png::Encode(picture);
    // Checked before the file is opened, so a failed encoding leaves an existing file untouched.
    if (png.empty()) {
        Log::Error("Screenshot could not be encoded");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffer, so the check below also catches late write errors, besides a
    // failed open.
    out.close();
    if (!out) {
        Log::Error("Screenshot could not be written to " + path);
        return false;
    }
    return true;
}

}  // namespace sa
