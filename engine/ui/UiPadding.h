#pragma once

namespace sa {

// Space kept free inside a box, in canvas units.
struct UiPadding {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

}  // namespace sa
