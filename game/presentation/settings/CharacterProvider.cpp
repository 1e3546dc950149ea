#include "game/presentation/settings/CharacterProvider.h"

#include "engine/core/GameObject.h"
#include "game/core/store/Player.h"
#include "game/presentation/settings/CharacterCatalog.h"
#include "game/presentation/settings/CharacterEntity.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

std::string CharacterProvider::StoredId() const {
    return Player::Get(PresentationKeys::kSelectedCharacter.WithDefault(defaultCharacter));
}

void CharacterProvider::Awake() {
    transform().SetLocalScale({0.f, 0.f, 0.f});
    Load(StoredId());
}

void CharacterProvider::Refresh() {
    const std::string id = StoredId();
    if (id != oldCharVal) Load(id);
}

void CharacterProvider::Load(const std::string& id) {
    oldCharVal = id;
    const auto look = CharacterCatalog::Find(id);
    if (!look) {
        // Nothing to show: no stale character stays on screen either.
        sa::GameObject& o = gameObject();
        CharacterEntity::StopFrames(o);
        transform().SetLocalScale({0.f, 0.f, 0.f});
        return;
    }
    CharacterEntity::CopyTo(*look, gameObject())->Choose();
}

}  // namespace game
