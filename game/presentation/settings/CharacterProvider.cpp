/*
 * Turns the stored character id into a visible character: the id is matched against the children
 * of `assets`, and the match's CharacterEntity is copied onto this object and applied. Awake loads
 * unconditionally, while Refresh loads again only when the stored id differs from `oldCharVal`.
 */
#include "game/presentation/settings/CharacterProvider.h"

#include "engine/core/GameObject.h"
#include "game/core/store/Player.h"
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

CharacterEntity* CharacterProvider::Asset(const std::string& id) const {
    const sa::GameObject* root = assets.get();
    if (!root || id.empty()) return nullptr;
    for (size_t i = 0; i < root->childCount(); ++i) {
        sa::GameObject* asset = root->child(i);
        // The first name match decides: if it carries no CharacterEntity the result is null, and
        // later children are not tried.
        if (asset && asset->name() == id) return asset->GetComponent<CharacterEntity>();
    }
    return nullptr;
}

void CharacterProvider::Load(const std::string& id) {
    // Recorded before the lookup, so an id without an asset is not searched for again until the
    // stored id changes.
    oldCharVal = id;
    const CharacterEntity* asset = Asset(id);
    if (!asset) {
        // Nothing to show: no stale character stays on screen either.
        sa::GameObject& o = gameObject();
        CharacterEntity::StopFrames(o);
        transform().SetLocalScale({0.f, 0.f, 0.f});
        return;
    }
    // The asset keeps its own entity; the copy on the mascot applies itself and goes.
    CharacterEntity::CopyTo(*asset, gameObject())->Choose();
}

}  // namespace game
