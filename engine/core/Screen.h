#pragma once
#include "engine/util/Rect.h"
#include "engine/util/Vec3.h"

namespace sa {

// The screen the game runs on, in pixels (origin bottom-left), set by the front end every frame.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static Vec3 center() { return {static_cast<float>(width_ / 2), static_cast<float>(height_ / 2), 0.f}; }
    // Safe area in screen pixels; the whole screen unless a device says otherwise.
    static Rect safeArea() { return hasSafeArea_ ? safeArea_ : Rect(0.f, 0.f, float(width_), float(height_)); }
    static bool portrait() { return height_ >= width_; }

    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    static void SetSafeArea(const Rect& r) {
        safeArea_ = r;
        hasSafeArea_ = true;
    }
    static void ClearSafeArea() { hasSafeArea_ = false; }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline Rect safeArea_{};
    static inline bool hasSafeArea_ = false;
};

}  // namespace sa
