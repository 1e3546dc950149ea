#pragma once

namespace sa {

// Where content sits inside a box: text in a label, children in a layout group.
enum class UiAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left, 0.5 centre, 1 right.
constexpr float AlignX(UiAlign a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom (fraction of the free space taken from the top).
constexpr float AlignYFromTop(UiAlign a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace sa
