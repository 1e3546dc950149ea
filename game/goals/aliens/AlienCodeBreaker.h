#pragma once
#include <string>

#include "game/tables/service/IAlienCode.h"

namespace game {

// The alien code as the decoding tables reach it: the fixed messages are converted before the first
// word is unlocked, so a table at work before anyone opened the message list starts with the first
// message's first word.
class AlienCodeBreaker : public IAlienCode {
  public:
    std::string UnlockNextWord() override;

  private:
    bool prepared_ = false;
};

}  // namespace game
