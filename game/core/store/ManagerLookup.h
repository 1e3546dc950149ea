#pragma once
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace game {

// Managers are single scene components: found on first use, remembered, and found again only after the
// remembered one is gone (a new scene or a new world).
template <typename T>
T* FindManager(sa::Handle<T>& remembered) {
    if (T* known = remembered.get()) return known;
    sa::World* world = sa::World::Current();
    if (!world) return nullptr;
    T* found = world->FindObjectOfType<T>(true);
    remembered = sa::Handle<T>(found);
    return found;
}

}  // namespace game
