#pragma once
#include <string>
#include <string_view>

namespace game {

// The agency's mascot choice.
class CharacterChooser {
  public:
    static void Choose(std::string_view id);
    // The stored choice, "CharacterDefault" when there is none.
    static std::string Selected();
};

}  // namespace game
