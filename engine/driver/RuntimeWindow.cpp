/*
 * Feeds SDL window events into the shared Input and runs the real-time loop. Each pass of the loop
 * polls events, measures the time since the last pass, then calls Frame and Draw. Polling comes
 * first because Frame closes the input's frame once the world has run. Mouse and finger positions
 * arrive in different units, and both are turned into bottom-left screen pixels.
 */
#include <SDL.h>

#include <chrono>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/Renderer.h"

namespace sa {

namespace {
// Finger ids become touch ids after the mouse's 0.
int TouchIdOf(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3FFFFFFF); }
}  // namespace

// Empties the whole queue, even after a quit event, and leaves quit alone when none came.
void Runtime::PollWindowEvents(bool& quit) {
    Input& input = Input::Get();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    // Mouse positions come in window points, which are larger than pixels on a HiDPI display. With
    // a 450x800 window and a 900x1600 renderer both factors are 2, so a click at (100, 200)
    // becomes (200, 1600 - 400 = 1200).
    const float sx = static_cast<float>(renderer_->width()) / static_cast<float>(winW);
    const float sy = static_cast<float>(renderer_->height()) / static_cast<float>(winH);
    const float h = static_cast<float>(renderer_->height());
    // Window points (top-left) to screen pixels (bottom-left), HiDPI aware.
    auto mouse = [&](int x, int y) { return Vec2{static_cast<float>(x) * sx, h - static_cast<float>(y) * sy}; };
    // SDL gives finger positions as fractions of the window from 0 to 1, so they scale by the
    // renderer size directly.
    auto finger = [&](float x, float y) {
        return Vec2{x * static_cast<float>(renderer_->width()), h - y * h};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    input.Press(0, mouse(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so hovering does not move a
                // touch that was never pressed.
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) {
                    input.Move(0, mouse(e.motion.x, e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    input.Release(0, mouse(e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN: input.Press(TouchIdOf(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERMOTION: input.Move(TouchIdOf(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERUP: input.Release(TouchIdOf(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_TEXTINPUT: input.Type(e.text.text); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input.Submit();
                if (e.key.keysym.sym == SDLK_BACKSPACE) input.Backspace();
                break;
            default: break;
        }
    }
}

int Runtime::RunWindowed() {
    SDL_StartTextInput();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool quit = false;
    while (!quit) {
        PollWindowEvents(quit);
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A stall (a dragged window, a debugger) must not become one giant step.
        if (dt > 0.1f) dt = 0.1f;
        // Two clock readings can be equal; a small positive step keeps Frame from being given zero
        // time.
        if (dt <= 0.f) dt = 1.f / 240.f;
        Frame(dt);
        Draw();
    }
    return 0;
}

}  // namespace sa
