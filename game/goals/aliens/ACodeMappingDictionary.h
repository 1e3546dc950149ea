#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/goals/GoalKeys.h"

namespace game {

// The alien code: every word the messages use, mapped to its letter-shifted form in the order the words
// first met the cipher (the order in which the decoding tables unlock them). The stored cache is the
// record; `Code()` is its copy in memory, read again from the store by LoadCache so that a new game or
// another save never sees the words of the last one.
class ACodeMappingDictionary {
  public:
    using Entry = std::pair<std::string, std::string>;  // word, alien word

    // Fixed for good: the stored cache holds words shifted with it.
    static constexpr int CAESAR_KEY = 317;
    static constexpr const char* KEY_CACHE_ARRAY = GoalKeys::kAlienMappingCache;
    static constexpr const char* KEY_UNLOCKED_WORDS = GoalKeys::kUnlockedWords;

    // The mapping in insertion order.
    static const std::vector<Entry>& Code();
    // The alien word of `word`, or null.
    static const std::string* Find(std::string_view word);

    // Fills the mapping from the stored cache.
    static void LoadCache();
    // The text in alien script; its words enter the mapping (and the stored cache) in order.
    static std::string ConvertAndCache(std::string_view text);
    // Unlocks the next word of the mapping and gives it; the empty text when none is left (logged) or
    // when the word at the counter is already unlocked (nothing changes then).
    static std::string UnlockRandomWord();
    // The message with its unlocked words decoded; `completed` when every word is. With `useColor` the
    // decoded words are white and the others purple. `decodedWords`, when given, gets how many places
    // are decoded.
    static std::string Translate(std::string_view str, bool& completed, bool useColor,
                                 std::size_t* decodedWords = nullptr);
    // Removes every markup tag ("<...>").
    static std::string StripHTML(std::string_view input);

    static constexpr const char* kAlienColor = "#ec80ff";

    // Splits at white space.
    static std::vector<std::string> Words(std::string_view text);
    static std::string Join(const std::vector<std::string>& words);
    // A cache entry's two halves; false for an entry without a separator.
    static bool SplitEntry(std::string_view entry, std::string& word, std::string& alien);
};

}  // namespace game
