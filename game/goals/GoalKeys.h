#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/core/store/Key.h"

namespace game {

// Stored values of the missions and tutorials. The mission counts sit with the statistics totals
// (CoreKeys), since the character shop below this folder reads them too.
class GoalKeys {
  public:
    // A mission's JSON record, stored under the mission's id; a missing one reads as an empty object.
    static Key<std::string> MissionRecord(std::string_view id) {
        return Key<std::string>{std::string(id), "{}"};
    }
    // The ids of every stored mission, in the order first stored (string array).
    static constexpr const char* kMissionIds = "prop_requiresstar";

    // The alien messages. String arrays: the word mapping (word + ":" + alien word, in the order the
    // words met the cipher), the words unlocked so far, and the ids of the listed messages.
    static constexpr const char* kAlienMappingCache = "prop_alien_mapping_cache";
    static constexpr const char* kUnlockedWords = "prop_unlocked_words";
    static constexpr const char* kPuzzleList = "prop_puzzle_list";
    // Index in the mapping of the next word to unlock.
    static inline const Key<std::int32_t> kPuzzleWordCount{"prop_puzzle_word_count", 0, 0,
                                                           std::numeric_limits<std::int32_t>::max()};
    static inline const Key<std::int32_t> kPuzzleAmountTotal{"prop_puzzle_amount_total", 0, 0,
                                                             std::numeric_limits<std::int32_t>::max()};
    static inline const Key<std::int32_t> kCompletedPuzzles{"prop_completed_puzzles", 0};
    // A message's record (JSON text) under its id; a missing one reads as empty.
    static Key<std::string> PuzzleRecord(std::string_view id) { return Key<std::string>{std::string(id), ""}; }
    // A message is completed: its id + "_unlocked" (an unlock flag).
    static std::string PuzzleCompletedFlag(std::string_view id) { return std::string(id) + "_unlocked"; }
    // Every listed message completed (a mission's item).
    static constexpr const char* kCompletedAllPuzzles = "completed_all_puzzles";
};

}  // namespace game
