#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TSlot;

// One cell of a slot grid: it numbers itself within its lineage, carries the slot ("PTAdd") and, once
// bought, the table standing on it.
class ProceduralTable : public sa::Component {
  public:
    static constexpr const char* kTemplate = "ProceduralTable";
    static constexpr const char* kSlotTemplate = "PTAdd";

    std::string id;
    std::string lineage;
    bool addAddIconsToCameraFocusList = true;
    bool unlocked = false;  // a table stands on this cell
    sa::Handle<TSlot> slot;

    // Numbers the cell, names it after its id and makes its slot, restoring a stored table.
    void Instance();

    // The live cells of a lineage, in numbering order.
    static std::vector<ProceduralTable*> Cells(const std::string& lineage);

  private:
    // Cells of a scene that is gone no longer count, so a scene made again numbers its cells as before.
    static inline std::map<std::string, std::vector<sa::Handle<ProceduralTable>>> proceduralTableDictionary_;
};

}  // namespace game
