/*
 * Polls the total sale value and shows it as a badge, at the start and then each time
 * refreshSeconds have passed.
 */
#include "game/discoveries/ui/SellBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/discoveries/ui/ClassSale.h"

namespace game {

void SellBadge::Update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ >= refreshSeconds) Refresh();
}

void SellBadge::Refresh() {
    sinceRefresh_ = 0.f;
    const std::int64_t waiting = ClassSale::EverythingValue();
    if (sa::GameObject* b = badge.get()) {
        // The object is switched only when its state differs; at zero the label keeps its old
        // text.
        if (b->activeSelf() != (waiting > 0)) b->SetActive(waiting > 0);
    }
    if (sa::Label* l = value.get(); l && waiting > 0) l->SetText(Player::FormatNumber(waiting));
}

}  // namespace game
