/*
 * Polls a flag until it matches the state the subclass asked for, then acts once.
 */
#include "game/presentation/visibility/RevealOnFlag.h"

#include "engine/core/World.h"
#include "game/core/store/Player.h"
#include "game/presentation/visibility/ObjectShake.h"
#include "game/presentation/visibility/SceneObjects.h"

namespace game {

void RevealOnFlag::Update(float) {
    if (fired_ || Player::IsUnlocked(key) != whenUnlocked_) return;
    fired_ = true;
    SceneObjects::SetActive(obj, true);
    // IsActive also proves `obj` is live before the dereference below.
    if (shakeObjOnEnable && SceneObjects::IsActive(obj)) {
        if (auto* shake = obj->GetComponent<ObjectShake>()) shake->Shake();
    }
    world().Destroy(this);
}

}  // namespace game
