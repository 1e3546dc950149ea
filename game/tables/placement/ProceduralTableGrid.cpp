/*
 * Lays out a rectangle of table cells and watches for all of them being taken. Start calls Build,
 * which makes the cells row by row, gives their slots the price and level from RowTerms and
 * collects the slots; Update then walks that list one slot per frame to see whether the fill
 * mission is earned.
 */
#include "game/tables/placement/ProceduralTableGrid.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/core/store/Player.h"
#include "game/core/signals/MissionSignal.h"
#include "game/tables/placement/ProceduralTable.h"
#include "game/tables/placement/TSlot.h"

namespace game {

std::vector<ProceduralTableGrid::Row> ProceduralTableGrid::RowTerms() const {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::vector<Row> out;
    std::int64_t p = beginPrice;
    for (std::int32_t r = 0; r < rows; ++r) {
        Row row;
        const auto ri = static_cast<std::size_t>(r);
        row.level = useManualLevels && ri < manualLevelsPerRow.size() ? manualLevelsPerRow[ri]
                                                                      : multiplierLevelPerRow * r + 1;
        // Prices compound from row to row, and a manual price becomes the base for the rows after
        // it. From beginPrice 100 and multiplier 1 the rows cost 200, 400 and 800, so even the
        // first row is raised.
        if (useManualPrices && ri < manualPricesPerRow.size())
            p = manualPricesPerRow[ri];
        else
            p = std::min(kMax, p + p * priceMultiplierPerRow);
        // The raised price is worked out in 64 bits and capped at kMax, so in a long grid it stays
        // at the top value instead of overflowing this cast.
        row.price = static_cast<std::int32_t>(p);
        out.push_back(row);
    }
    return out;
}

void ProceduralTableGrid::Start() {
    Build();
}

void ProceduralTableGrid::Build() {
    if (built_) return;
    built_ = true;
    const sa::Vec3 right = transform().right(), up = transform().up();
    const auto terms = RowTerms();
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < colunms; ++c) {
            sa::GameObject* cellObject =
                sa::Templates::Default().Instantiate(world(), ProceduralTable::kTemplate, &gameObject());
            ProceduralTable* cell = cellObject ? cellObject->GetComponent<ProceduralTable>() : nullptr;
            if (!cell) return;
            cell->id = ids;
            cell->lineage = lineage;
            // Numbers run along the rows: with 4 colunms and a fresh lineage, the second row
            // starts at 5.
            cell->Instance();
            cellObject->transform().SetPosition(transform().position() + right * (xOffset * float(c)) +
                                                up * (yOffset * float(r)));
            TSlot* s = cell->slot.get();
            if (!s) continue;
            s->price = terms[static_cast<std::size_t>(r)].price;
            s->minLevel = terms[static_cast<std::size_t>(r)].level;
            slots.push_back(sa::Handle<TSlot>(s));
        }
    }
}

void ProceduralTableGrid::Update(float) {
    if (slots.empty() || Player::IsUnlocked(kFillMission)) return;
    // A pass over 6 slots takes six frames and a seventh to reset, so each pass counts the taken
    // cells from zero.
    if (x >= static_cast<std::int32_t>(slots.size())) {
        x = counter = disabledSlots = 0;
        return;
    }
    TSlot* s = slots[static_cast<std::size_t>(x)].get();
    sa::GameObject* cellObject = s ? s->gameObject().parent() : nullptr;
    const ProceduralTable* cell = cellObject ? cellObject->GetComponent<ProceduralTable>() : nullptr;
    if (cell && cell->unlocked) ++disabledSlots;
    if (disabledSlots >= rows * colunms) MissionSignal::TryAndUnlockOne(kFillMission);
    ++x;
}

}  // namespace game
