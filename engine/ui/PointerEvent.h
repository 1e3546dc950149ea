#pragma once
#include "engine/util/Vec2.h"

namespace sa {

// One pointer event as a widget sees it, in screen pixels (bottom-left origin).
struct PointerEvent {
    int touchId = 0;
    Vec2 position{};
    Vec2 delta{};  // movement since the previous event of this touch
    Vec2 pressPosition{};
};

}  // namespace sa
