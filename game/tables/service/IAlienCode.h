#pragma once
#include <string>

namespace game {

// The alien code the decoding tables work on; the alien messages above the tables provide it.
class IAlienCode {
  public:
    virtual ~IAlienCode() = default;
    // Unlocks the next word of the code and gives it; empty when none was unlocked.
    virtual std::string UnlockNextWord() = 0;
};

}  // namespace game
