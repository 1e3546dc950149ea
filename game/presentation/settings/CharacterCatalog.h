#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/presentation/settings/CharacterLook.h"

namespace game {

// The character assets by id. A stored id is only ever looked up here, never used as a file name.
class CharacterCatalog {
  public:
    static constexpr const char* kSelectedKey = "key_selected_character";
    static constexpr const char* kDefaultId = "CharacterDefault";

    static void Register(std::string id, CharacterLook look);
    static std::optional<CharacterLook> Find(std::string_view id);
    static void Clear();

  private:
    static std::map<std::string, CharacterLook, std::less<>>& Looks();
};

}  // namespace game
