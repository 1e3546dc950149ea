/*
 * Shows `obj` whenever `target` is hidden, missing or destroyed, rechecked on each update.
 */
#include "game/presentation/visibility/DisableObjectIfEnabled.h"

#include "game/presentation/visibility/SceneObjects.h"

namespace game {

void DisableObjectIfEnabled::Update(float) {
    SceneObjects::SetActive(obj, !SceneObjects::IsActive(target));
}

}  // namespace game
