/*
 * Keeps one shared map of looks by id. Registering an id again replaces its look, and Find returns
 * a copy, so later changes to the map do not reach its callers.
 */
#include "game/presentation/settings/CharacterCatalog.h"

namespace game {

std::map<std::string, CharacterLook, std::less<>>& CharacterCatalog::Looks() {
    static std::map<std::string, CharacterLook, std::less<>> looks;
    return looks;
}

void CharacterCatalog::Register(std::string id, CharacterLook look) {
    Looks()[std::move(id)] = std::move(look);
}

std::optional<CharacterLook> CharacterCatalog::Find(std::string_view id) {
    const auto it = Looks().find(id);
    if (it == Looks().end()) return std::nullopt;
    return it->second;
}

void CharacterCatalog::Clear() {
    Looks().clear();
}

}  // namespace game
