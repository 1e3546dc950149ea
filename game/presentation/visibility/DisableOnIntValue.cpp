#include "game/presentation/visibility/DisableOnIntValue.h"

#include "game/core/store/Player.h"
#include "game/presentation/visibility/SceneObjects.h"

namespace game {

void DisableOnIntValue::Update(float) {
    SceneObjects::SetActive(obj, Player::GetInt(key, 0) != value);
}

}  // namespace game
