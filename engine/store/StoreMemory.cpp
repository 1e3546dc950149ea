/*
 * Keeps the current values by variant, together with the sets of keys that tell a commit what to
 * write or delete.
 */
#include "engine/store/StoreMemory.h"

namespace sa {

const StoreSlot* StoreMemory::Find(StoreVariant v, std::string_view key) const {
    const auto& m = maps[static_cast<int>(v)];
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

StoreSlot& StoreMemory::Write(StoreVariant v, std::string_view key, StoreValueType t) {
    const int vi = static_cast<int>(v);
    auto& m = maps[vi];
    auto it = m.find(key);
    if (it == m.end()) it = m.emplace(std::string(key), StoreSlot{}).first;
    StoreSlot& s = it->second;
    // Swapping with an empty string frees the old text's memory, which clear() need not do.
    if (s.type == StoreValueType::String && t != StoreValueType::String) std::string().swap(s.s);
    s.type = t;
    // The flag spares a set lookup when a key is written repeatedly between commits.
    if (!s.dirty) {
        s.dirty = true;
        dirty[vi].emplace(it->first);
    }
    return s;
}

void StoreMemory::Erase(StoreVariant v, std::string_view key) {
    const int vi = static_cast<int>(v);
    auto& m = maps[vi];
    auto it = m.find(key);
    if (it != m.end()) {
        // The key is copied into the dirty set before the slot that owns it goes. A key with
        // neither a slot nor a bad row changes nothing, so no commit is caused.
        if (!it->second.dirty) dirty[vi].emplace(it->first);
        m.erase(it);
    }
    // A bad row in the file is still a row: deleting the key removes it.
    auto bad = invalid[vi].find(key);
    if (bad != invalid[vi].end()) {
        dirty[vi].emplace(*bad);
        invalid[vi].erase(bad);
    }
}

void StoreMemory::EraseAll() {
    for (int vi = 0; vi < 2; ++vi) {
        maps[vi].clear();
        dirty[vi].clear();
        invalid[vi].clear();
        journaled[vi].clear();  // the commit empties the journal too
    }
    deleteAll = true;
}

void StoreMemory::Clear() {
    EraseAll();
    deleteAll = false;
    journalRows = 0;
}

}  // namespace sa
