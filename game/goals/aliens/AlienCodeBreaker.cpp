/*
 * Passes each request for a word to the code dictionary, converting the fixed messages first on
 * this object's first call.
 */
#include "game/goals/aliens/AlienCodeBreaker.h"

#include "game/goals/aliens/ACodeMappingDictionary.h"
#include "game/goals/aliens/APuzzleList.h"

namespace game {

std::string AlienCodeBreaker::UnlockNextWord() {
    if (!prepared_) {
        prepared_ = true;
        APuzzleList::InitialPuzzles();
    }
    return ACodeMappingDictionary::UnlockRandomWord();
}

}  // namespace game
