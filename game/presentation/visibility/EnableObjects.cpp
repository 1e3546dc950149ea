#include "game/presentation/visibility/EnableObjects.h"

#include "game/presentation/visibility/SceneObjects.h"

namespace game {

void EnableObjects::Enable() {
    for (const auto& o : objects) SceneObjects::SetActive(o, true);
}

void EnableObjects::Disable() {
    for (const auto& o : objects) SceneObjects::SetActive(o, false);
}

void EnableObjects::Switch() {
    // Each flips its own switch, so a child hidden only by its parent turns off rather than on.
    for (const auto& o : objects) {
        if (sa::GameObject* g = o.get()) SceneObjects::SetActive(o, !g->activeSelf());
    }
}

}  // namespace game
