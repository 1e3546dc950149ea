#pragma once
#include <string>

namespace sa {
class GameObject;
class SpriteRenderer;
}  // namespace sa

namespace scenes {

// A world sprite on `o`, drawn at `order` and scaled by `scale` (art authored at 2x is drawn at half
// scale, so one sprite pixel pair is one screen pixel at the reference size).
sa::SpriteRenderer* Sprite(sa::GameObject* o, const std::string& name, int order, float scale = 0.5f);

}  // namespace scenes
