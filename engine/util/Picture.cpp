/*
 * Builds, reads and edits pictures in one flat byte vector, where pixel (x, y) starts at (y *
 * width + x) * 4. The sizing constructors set width and height only together with a buffer of
 * exactly matching length, which lets GetPixel and SetPixel index after checking coordinates
 * alone. The mutable Pixels() exposes the same vector, so callers must not change its length.
 */
#include "engine/util/Picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sa {

Color32 Color32::FromColor(const Color& c) {
    auto to8 = [](float v) {
        // Written as a negated test so that NaN also becomes 0 instead of reaching lround.
        if (!(v > 0.f)) return uint8_t{0};
        if (v >= 1.f) return uint8_t{255};
        // Rounds to nearest: 0.5 gives 127.5, which becomes 128.
        return static_cast<uint8_t>(std::lround(v * 255.f));
    };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

Picture::Picture(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Picture::Picture(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0) return;
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
}

Color32 Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Picture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
}

void Picture::Fill(Color32 c) {
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

void Picture::FlipVertical() {
    const size_t row = static_cast<size_t>(width_) * 4;
    // Swaps rows from both ends inwards. The middle row of an odd height stays put, and an empty
    // picture starts with bottom = -1, so nothing runs.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(top)),
                         pixels_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(top + 1)),
                         pixels_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(bottom)));
}

}  // namespace sa
