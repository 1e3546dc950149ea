#pragma once
#include <SDL.h>

#include <vector>

namespace sa {

// The SDL calls a renderer made, with their arguments as passed, so that a frame can be replayed
// straight on SDL (the drawing benchmark's baseline). The textures must outlive a replay.
struct SdlCallLog {
    enum class Kind { Clear, Copy, Fill, Clip, NoClip };
    struct Call {
        Kind kind;
        SDL_Texture* texture = nullptr;
        SDL_Color color{};  // draw colour, or the texture's colour and alpha mods
        SDL_Rect src{};     // texture part; the clip rectangle for Clip
        SDL_FRect dst{};
        double angle = 0.0;
        SDL_FPoint center{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    std::vector<Call> calls;

    // Makes the same calls on `renderer`.
    void Replay(SDL_Renderer* renderer) const;
};

}  // namespace sa
