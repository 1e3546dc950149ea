#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The alien messages the agency intercepts, in the order their words enter the code.
class PuzzleMessages {
  public:
    struct Message {
        const char* text;  // English
        std::int32_t xp;
        std::int32_t money;
        int listPosition;  // 1-based place in the list; 0: converted but not listed
    };
    static const std::vector<Message>& All();
    // How many are listed.
    static constexpr std::int32_t kListed = 16;
    // The English text of the fixed message with this id, or null.
    static const char* TextOf(std::string_view id);
};

}  // namespace game
