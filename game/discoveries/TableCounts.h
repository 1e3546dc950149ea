#pragma once
#include <string>
#include <string_view>

#include "game/core/store/Key.h"

namespace game {

// How many tables of each kind the agency owns, under "prop_table_count_" + type (default 1).
// The number of tables owned per kind.
class TableCounts {
  public:
    static game::Key<std::int32_t> Key(std::string_view type);
    static int GetTableCountForType(std::string_view type);
    // Each changes the count of its own type, from that type's current count.
    static void IncreaseTableCountForType(std::string_view type);
    static void DecreaseTableCountForType(std::string_view type);
};

}  // namespace game
