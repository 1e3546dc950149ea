/*
 * Numbers a cell within its lineage and builds its slot. Set id and lineage first and call
 * Instance once per cell, since it appends the number to id: the third live cell with id "desk"
 * becomes "desk3".
 */
#include "game/tables/placement/ProceduralTable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/tables/placement/TSlot.h"

namespace game {

void ProceduralTable::Instance() {
    auto& cells = proceduralTableDictionary_[lineage];
    std::erase_if(cells, [](const sa::Handle<ProceduralTable>& c) { return !c.get(); });
    cells.push_back(sa::Handle<ProceduralTable>(this));
    const std::size_t n = cells.size();
    id += std::to_string(n);
    gameObject().SetName(id);

    sa::GameObject* slotObject = sa::Templates::Default().Instantiate(world(), kSlotTemplate, &gameObject());
    TSlot* s = slotObject ? slotObject->GetComponent<TSlot>() : nullptr;
    if (!s) return;
    slot = sa::Handle<TSlot>(s);
    // The id and the delay are set before Instantiate() so that it finds them in place. The delay
    // grows with the cell's number, 0.15 for the third.
    s->tableID = id;
    s->popInDelay = static_cast<float>(n) * 0.05f;
    s->Instantiate();
    if (addAddIconsToCameraFocusList)
        if (CameraFocus* focus = CameraFocus::GetCameraFocus())
            focus->disableOnFocus.push_back(slotObject->handle());
}

std::vector<ProceduralTable*> ProceduralTable::Cells(const std::string& lineage) {
    std::vector<ProceduralTable*> out;
    auto it = proceduralTableDictionary_.find(lineage);
    if (it == proceduralTableDictionary_.end()) return out;
    for (const auto& c : it->second)
        if (ProceduralTable* cell = c.get()) out.push_back(cell);
    return out;
}

}  // namespace game
