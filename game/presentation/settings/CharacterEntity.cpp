#include "game/presentation/settings/CharacterEntity.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/settings/CharacterFramePlayer.h"

namespace game {

CharacterEntity* CharacterEntity::CopyTo(const CharacterLook& look, sa::GameObject& target) {
    auto* entity = target.AddComponent<CharacterEntity>();
    static_cast<CharacterLook&>(*entity) = look;
    return entity;
}

void CharacterEntity::Choose() {
    sa::GameObject& o = gameObject();
    for (CharacterFramePlayer* old : o.GetComponents<CharacterFramePlayer>()) o.RemoveComponentImmediate(old);
    auto* player = o.AddComponent<CharacterFramePlayer>();
    player->frames = frames;
    // A look without a rate shows its first frame and stays.
    player->frameDelay = framesPerSecond > 0.f ? 1.f / framesPerSecond : 0.f;
    player->ShowFrame();
    o.transform().SetLocalScale(scale);
    if (auto* rt = o.GetComponent<sa::RectTransform>()) {
        rt->SetAnchoredPosition(localPos);
    } else {
        o.transform().SetLocalPosition({localPos.x, localPos.y, 0.f});
    }
    o.RemoveComponentImmediate(this);
}

}  // namespace game
