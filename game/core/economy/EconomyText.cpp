#include "game/core/economy/EconomyText.h"

namespace game {

// Until the translation tables land, the English text is shown as it is.
std::string EconomyText::Translate(std::string_view english) {
    return std::string(english);
}

}  // namespace game
