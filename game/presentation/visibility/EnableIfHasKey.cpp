/*
 * Switches an object on or off by whether a key is present, asking either the store or a shared
 * in-memory trigger list. Start and Update both go through Apply, which can end the component's
 * work after the first successful show. A static list filled in Awake lets Find reach the
 * components still waiting.
 */
#include "game/presentation/visibility/EnableIfHasKey.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/store/Player.h"
#include "game/presentation/visibility/SceneObjects.h"

namespace game {

EnableIfHasKey* EnableIfHasKey::Find(std::string_view key) {
    for (const auto& entry : allEnableIfHasKey) {
        EnableIfHasKey* e = entry.get();
        if (e && !e->done_ && !e->gameObject().destroyed() && e->key == key) return e;
    }
    return nullptr;
}

void EnableIfHasKey::AddTrigger(std::string_view key) {
    if (!HasTrigger(key)) triggers.emplace_back(key);
}

void EnableIfHasKey::RemoveTrigger(std::string_view key) {
    std::erase_if(triggers, [key](const std::string& t) { return t == key; });
}

bool EnableIfHasKey::HasTrigger(std::string_view key) {
    return std::find(triggers.begin(), triggers.end(), key) != triggers.end();
}

void EnableIfHasKey::Awake() {
    allEnableIfHasKey.emplace_back(this);
}

void EnableIfHasKey::Start() {
    // This first check asks the store even when `useStaticKeys` is set.
    if (start) Apply(Player::HasKey(key));
}

void EnableIfHasKey::Update(float) {
    if (stop || done_) return;
    Apply(useStaticKeys ? HasTrigger(key) : Player::HasKey(key));
}

void EnableIfHasKey::OnDestroy() {
    Unregister();
}

void EnableIfHasKey::Apply(bool show) {
    if (done_) return;
    SceneObjects::SetActive(target, show);
    // With no `target` the component stays and keeps polling.
    if (show && destroyAfterUnlocked && target) {
        done_ = true;
        // Leaves the list now; OnDestroy repeats this harmlessly.
        Unregister();
        world().Destroy(this);
    }
}

void EnableIfHasKey::Unregister() {
    std::erase_if(allEnableIfHasKey,
                  [this](const sa::Handle<EnableIfHasKey>& e) { return !e || e.get() == this; });
}

}  // namespace game
