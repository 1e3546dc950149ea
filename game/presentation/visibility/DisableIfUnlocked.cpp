/*
 * Hides an object once the item `id` is unlocked. Check polls the stored state at start and,
 * unless `stop` is set, every frame, while OnItemUnlocked finds a registered instance through the
 * static list `all` and retires it.
 */
#include "game/presentation/visibility/DisableIfUnlocked.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/store/Player.h"

namespace game {

DisableIfUnlocked* DisableIfUnlocked::Find(std::string_view key) {
    for (const auto& entry : all) {
        DisableIfUnlocked* d = entry.get();
        if (d && !d->gameObject().destroyed() && d->id == key) return d;
    }
    return nullptr;
}

void DisableIfUnlocked::D() {
    // Unregistering first keeps Find from returning this component while its destruction is
    // pending; the repeat in OnDestroy then finds nothing of it to remove.
    Unregister();
    gameObject().SetActive(false);
    // Only the component is destroyed; the object itself stays, hidden.
    world().Destroy(this);
}

void DisableIfUnlocked::Awake() {
    all.emplace_back(this);
}

void DisableIfUnlocked::Start() {
    Check();
}

void DisableIfUnlocked::Update(float) {
    if (!stop) Check();
}

void DisableIfUnlocked::OnDestroy() {
    Unregister();
}

void DisableIfUnlocked::Check() {
    if (Player::IsUnlocked(id)) gameObject().SetActive(false);
}

void DisableIfUnlocked::Unregister() {
    std::erase_if(all, [this](const sa::Handle<DisableIfUnlocked>& e) { return !e || e.get() == this; });
}

void DisableIfUnlocked::OnItemUnlocked(const std::string& id) {
    // One call retires one entry, the first registered with this id.
    if (DisableIfUnlocked* d = Find(id)) d->D();
}

}  // namespace game
