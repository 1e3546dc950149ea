#pragma once
// The in-memory view of the store: every read and write lands here; the file follows at commits.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/store/StoreTypes.h"

namespace sa {

struct StoreStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StoreKeyMap = std::unordered_map<std::string, V, StoreStringHash, std::equal_to<>>;
using StoreKeySet = std::unordered_set<std::string, StoreStringHash, std::equal_to<>>;

// One value of either variant.
struct StoreSlot {
    StoreValueType type = StoreValueType::Int;
    bool dirty = false;  // already in the dirty set of its variant
    std::int64_t n = 0;  // Int, Long, Bool
    float f[3] = {};     // Float (f[0]), Vector3
    std::string s;       // String
};

class StoreMemory {
  public:
    const StoreSlot* Find(StoreVariant v, std::string_view key) const;
    // The slot of `key`, given type `t` and marked changed; the caller sets the value.
    StoreSlot& Write(StoreVariant v, std::string_view key, StoreValueType t);
    void Erase(StoreVariant v, std::string_view key);
    void EraseAll();  // DeleteAll: the next commit empties the file
    void Clear();     // forget everything (a file that failed to open)
    bool HasChanges() const { return deleteAll || !dirty[0].empty() || !dirty[1].empty(); }

    StoreKeyMap<StoreSlot> maps[2];  // by variant
    StoreKeySet dirty[2];            // keys written or deleted since the last commit
    StoreKeySet invalid[2];          // keys whose newest row in the file failed its checks (not in memory)
    StoreKeySet journaled[2];        // keys with rows in the file's journal
    bool deleteAll = false;
    std::int64_t journalRows = 0;
};

}  // namespace sa
