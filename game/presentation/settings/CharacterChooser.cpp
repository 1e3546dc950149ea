#include "game/presentation/settings/CharacterChooser.h"

#include "game/core/store/Player.h"
#include "game/presentation/settings/CharacterCatalog.h"

namespace game {

void CharacterChooser::Choose(std::string_view id) {
    Player::SetString(CharacterCatalog::kSelectedKey, id);
}

std::string CharacterChooser::Selected() {
    return Player::GetString(CharacterCatalog::kSelectedKey, CharacterCatalog::kDefaultId);
}

}  // namespace game
