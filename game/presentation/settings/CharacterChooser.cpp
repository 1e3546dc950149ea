/*
 * Keeps the mascot choice in the player store under one key, so writers and readers share no other
 * state.
 */
#include "game/presentation/settings/CharacterChooser.h"

#include "game/core/store/Player.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

void CharacterChooser::Choose(std::string_view id) {
    Player::Set(PresentationKeys::kSelectedCharacter, id);
}

std::string CharacterChooser::Selected() {
    return Player::Get(PresentationKeys::kSelectedCharacter);
}

}  // namespace game
