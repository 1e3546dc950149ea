/*
 * Reads the ore stock afresh each frame into `current`, even without a label, and writes it as
 * "3/5" in white or "5/5" in green.
 */
#include "game/tables/placement/OreIndicatorPanel.h"

#include "engine/ui/Label.h"
#include "engine/util/Color.h"
#include "game/core/store/Player.h"

namespace game {

void OreIndicatorPanel::Refresh() {
    current = Player::Get(key());
    sa::Label* label = text.get();
    if (!label) return;
    label->SetText(std::to_string(current) + "/" + std::to_string(required));
    label->SetColor(current < required ? sa::Color::White() : sa::Color{0.f, 1.f, 0.f, 1.f});
}

void OreIndicatorPanel::Update(float) {
    Refresh();
}

}  // namespace game
