/*
 * Reads and writes the stored table count of a type, each change being a fresh read, a saturating
 * step of one and a write under the same key.
 */
#include "game/discoveries/TableCounts.h"

#include "engine/util/FloatMath.h"
#include "game/core/store/PlayerStore.h"
#include "game/discoveries/CatalogueKeys.h"

namespace game {

Key<std::int32_t> TableCounts::Key(std::string_view type) {
    return CatalogueKeys::kTableCountForType.For(type);
}

int TableCounts::GetTableCountForType(std::string_view type) {
    return PlayerStore::Get(Key(type));
}

void TableCounts::IncreaseTableCountForType(std::string_view type) {
    // At the integer limit the count stays put instead of wrapping.
    PlayerStore::Set(Key(type), sa::FloatMath::SaturatingAdd(GetTableCountForType(type), 1));
}

void TableCounts::DecreaseTableCountForType(std::string_view type) {
    PlayerStore::Set(Key(type), sa::FloatMath::SaturatingAdd(GetTableCountForType(type), -1));
}

}  // namespace game
