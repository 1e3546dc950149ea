#pragma once
#include <string>

namespace game {

class TableData;

// The discovery timer of a single fixed table, as the table drives it.
class ISingleTableTimer {
  public:
    virtual ~ISingleTableTimer() = default;
    virtual void LoadRecord(const TableData& record) = 0;
    virtual void SetType(const std::string& type) = 0;
};

}  // namespace game
