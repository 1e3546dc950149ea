/*
 * A small constexpr colour value whose operations return new colours and do not clamp channels to
 * [0, 1].
 */
#pragma once
#include <cstdint>

namespace sa {

// RGBA colour with float channels in [0, 1].
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0xRRGGBB and an alpha in [0, 1].
    static constexpr Color Hex(uint32_t rgb, float a = 1.f) {
        // 0xFF8000 gives r = 255/255 = 1, g = 128/255 = about 0.502 and b = 0; bits above the low
        // 24 are masked away.
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, a};
    }
    constexpr Color WithAlpha(float a_) const { return {r, g, b, a_}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

}  // namespace sa
