#include "game/discoveries/TableCounts.h"

#include "engine/util/FloatMath.h"
#include "game/core/store/PlayerStore.h"

namespace game {

std::string TableCounts::Key(std::string_view type) {
    return "prop_table_count_" + std::string(type);
}

int TableCounts::GetTableCountForType(std::string_view type) {
    return PlayerStore::GetInt(Key(type), 1);
}

void TableCounts::IncreaseTableCountForType(std::string_view type) {
    PlayerStore::SetInt(Key(type), sa::FloatMath::SaturatingAdd(GetTableCountForType(type), 1));
}

void TableCounts::DecreaseTableCountForType(std::string_view type) {
    PlayerStore::SetInt(Key(type), sa::FloatMath::SaturatingAdd(GetTableCountForType(type), -1));
}

}  // namespace game
