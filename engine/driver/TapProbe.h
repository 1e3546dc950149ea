#pragma once
#include <optional>
#include <string>

#include "engine/util/Vec2.h"

namespace sa {

class GameObject;
class World;

// What a tap at a screen point would reach, found the way the input routing finds it: the topmost
// interface element under the point, else the world object the world tap surface would hit there.
// The playtest driver asks it before tapping, so a script that taps a covered target fails instead
// of tapping the cover.
class TapProbe {
  public:
    struct Hit {
        GameObject* object = nullptr;  // null: the point reaches nothing
        bool world = false;            // a world object (or the empty world) rather than an element
    };

    static Hit At(World& world, Vec2 screenPos);
    // Nothing when a tap at the point reaches the target or something inside it; otherwise why not,
    // naming what the tap would reach instead ("the tap would hit Popups/LevelUp/Shade instead").
    static std::optional<std::string> Blocker(World& world, const GameObject& target, Vec2 screenPos);
};

}  // namespace sa
