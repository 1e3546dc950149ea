#pragma once
#include <string>
#include <string_view>

namespace game {

// Player-visible sentences of the economy pass through here on their way to translation.
class EconomyText {
  public:
    static std::string Translate(std::string_view english);
};

}  // namespace game
