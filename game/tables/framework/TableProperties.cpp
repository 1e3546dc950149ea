/*
 * Writes one figure of the stats panel by walking from the panel to its row, the row's second
 * child and the label there.
 */
#include "game/tables/framework/TableProperties.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void TableProperties::SetText(int propIndex, std::string value) {
    // The cast below would turn a negative index into a huge one.
    if (propIndex < 0) return;
    sa::GameObject* row = gameObject().child(static_cast<size_t>(propIndex));
    sa::GameObject* holder = row ? row->child(1) : nullptr;
    if (auto* label = holder ? holder->GetComponent<sa::Label>() : nullptr) label->SetText(std::move(value));
}

}  // namespace game
