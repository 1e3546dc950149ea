/*
 * Puts a character look on an object in place of the one it shows. CopyTo adds an entity holding
 * the look; its Choose then clears old frame players, sets the picture, player, scale and
 * position, and removes the entity. The pointer from CopyTo must not be used after Choose.
 */
#include "game/presentation/settings/CharacterEntity.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/effects/ImageFramePlayer.h"
#include "game/presentation/effects/SpriteFramePlayer.h"

namespace game {

CharacterEntity* CharacterEntity::CopyTo(const CharacterLook& look, sa::GameObject& target) {
    auto* entity = target.AddComponent<CharacterEntity>();
    // Assigning through the base copies the look's fields alone and leaves the component part of
    // the new entity untouched.
    static_cast<CharacterLook&>(*entity) = look;
    return entity;
}

void CharacterEntity::StopFrames(sa::GameObject& o) {
    for (ImageFramePlayer* old : o.GetComponents<ImageFramePlayer>()) o.RemoveComponentImmediate(old);
    for (SpriteFramePlayer* old : o.GetComponents<SpriteFramePlayer>()) o.RemoveComponentImmediate(old);
}

void CharacterEntity::Choose() {
    sa::GameObject& o = gameObject();
    // Old players go first, or they would keep writing their frames over the new look.
    StopFrames(o);
    auto* image = o.GetComponent<sa::Image>();
    auto* sprite = image ? nullptr : o.GetComponent<sa::SpriteRenderer>();
    // The first frame shows at once; the player goes on from the second.
    if (!frames.empty()) {
        if (image) image->SetSprite(frames.front());
        if (sprite) sprite->SetSprite(frames.front());
    }
    // A look of one frame, or without a rate, shows its first frame and stays.
    if (frames.size() > 1 && framesPerSecond > 0.f) {
        if (image) {
            auto* player = o.AddComponent<ImageFramePlayer>();
            player->frames = frames;
            // At 8 frames per second each frame lasts 0.125 s; the rate test above keeps this from
            // dividing by zero.
            player->frameDelay = 1.f / framesPerSecond;
            player->frame = 1;
        } else if (sprite) {
            auto* player = o.AddComponent<SpriteFramePlayer>();
            player->frames = frames;
            player->frameDelay = 1.f / framesPerSecond;
            player->frame = 1;
        }
    }
    o.transform().SetLocalScale(scale);
    if (auto* rt = o.GetComponent<sa::RectTransform>()) {
        rt->SetAnchoredPosition(localPos);
    } else {
        o.transform().SetLocalPosition({localPos.x, localPos.y, 0.f});
    }
    // Has to stay last, since no member may be touched once the entity is removed.
    o.RemoveComponentImmediate(this);
}

}  // namespace game
