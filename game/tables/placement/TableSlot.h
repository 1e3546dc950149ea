#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Table;

// The plus sign of a single fixed table: it stands in the table's place until the table is bought,
// and its tap opens the new-table panel for that table.
class TableSlot : public sa::Component {
  public:
    std::string id = "TableSlot0";
    std::int32_t price = 5000;
    sa::Handle<Table> table;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    void Link();
    void OnTap();

    bool linked_ = false;
    bool tapAdded_ = false;
};

}  // namespace game
