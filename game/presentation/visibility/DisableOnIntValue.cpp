/*
 * Compares a stored integer with `value` on each update, so `obj` returns once the number moves
 * off it.
 */
#include "game/presentation/visibility/DisableOnIntValue.h"

#include "game/core/store/Player.h"
#include "game/presentation/visibility/SceneObjects.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

void DisableOnIntValue::Update(float) {
    SceneObjects::SetActive(obj, Player::Get(PresentationKeys::WatchedInt(key)) != value);
}

}  // namespace game
