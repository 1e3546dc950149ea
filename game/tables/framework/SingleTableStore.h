#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/tables/framework/TableData.h"

namespace game {

// The store functions of the single fixed tables (their records, speed and counts).
class SingleTableStore {
  public:
    static void SaveTableData(std::string_view name, const TableData& data);
    // Nothing, with a log line, when the table has no whole record.
    static std::optional<TableData> GetTableData(std::string_view name);
    // The record of a bought table: a fresh one of the stored type (else `fallbackType`), with a log
    // line, when the stored text is missing or damaged, so the table works on rather than stalls.
    static TableData ReadTableData(std::string_view name, std::string_view fallbackType);
    // Forgets the table; its type's count falls only when there was a record to name the type.
    static void DeleteTableData(std::string_view name);
    // The stored record's text as a document ("{}" when missing), for a look at its "type".
    static sa::Json::Value LoadTableDocument(std::string_view name);

    static void SetTableQI(std::int32_t value, std::string_view tableId);
    static std::int32_t GetTableQI(std::string_view tableId);
    static std::int32_t GetTableCount();
    static void IncreaseTableCount();
    static std::int32_t GetCorrectTablePrice(std::int32_t price, std::string_view type);
};

}  // namespace game
