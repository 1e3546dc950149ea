#pragma once
#include <cstdint>
#include <vector>

#include "engine/util/Color.h"

namespace sa {

// One RGBA pixel, 8 bits a channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 FromColor(const Color& c);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

// An RGBA32 picture in memory: row 0 is the top row, 4 bytes a pixel, rows packed.
class Picture {
  public:
    Picture() = default;
    // Transparent black. Negative sizes give an empty picture.
    Picture(int width, int height);
    Picture(int width, int height, std::vector<uint8_t> rgba);  // rgba.size() must be w*h*4, else empty

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    // Turns a bottom-up pixel read-back into top-down order (and back).
    void FlipVertical();

    bool operator==(const Picture&) const = default;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace sa
