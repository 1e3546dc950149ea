/*
 * Gives an existing object a sprite renderer with its sprite, draw order and scale.
 */
#include "scenes/build/WorldBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes {

sa::SpriteRenderer* Sprite(sa::GameObject* o, const std::string& name, int order, float scale) {
    auto* r = o->AddComponent<sa::SpriteRenderer>();
    r->SetSprite(name);
    r->sortingOrder = order;
    // This replaces the object's whole local scale, so its children and colliders shrink too.
    o->transform().SetLocalScale({scale, scale, 1.f});
    return r;
}

}  // namespace scenes
