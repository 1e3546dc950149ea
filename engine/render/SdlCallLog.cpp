/*
 * Repeats a recorded list of SDL calls on the given renderer, in the recorded order, setting the
 * draw colour or texture mods each call relies on.
 */
#include "engine/render/SdlCallLog.h"

namespace sa {

void SdlCallLog::Replay(SDL_Renderer* renderer) const {
    for (const Call& c : calls) {
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Copy:
                // The mods belong to the texture, not to the copy, so they are set again for each
                // one.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, c.angle, &c.center, c.flip);
                break;
            case Kind::Fill:
                // A new SDL renderer does not blend its fills by default, and translucent ones
                // would overwrite what lies beneath.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.dst);
                break;
            case Kind::Clip:
                SDL_RenderSetClipRect(renderer, &c.src);
                break;
            case Kind::NoClip:
                SDL_RenderSetClipRect(renderer, nullptr);
                break;
        }
    }
}

}  // namespace sa
