#pragma once
#include <string>
#include <vector>

#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace game {

// How a character appears: where and how large on the object that shows it, and its animation.
struct CharacterLook {
    sa::Vec2 localPos{};
    sa::Vec3 scale{1.f, 1.f, 1.f};
    std::vector<std::string> frames;  // sprite names
    float framesPerSecond = 12.f;
};

}  // namespace game
