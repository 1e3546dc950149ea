/*
 * Connects a press button to its upgrade: a click leads to Unlock, which tries to buy, and a
 * successful purchase calls Announce to open the dialog and fire eventOnBuy. The label is
 * rewritten every frame, so it follows changes in money level or ownership without being told.
 */
#include "game/agency/bonus/GameUpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/buttons/PressButton.h"

namespace game {

void GameUpgradeButton::Start() {
    if (PressButton* b = pressButton.get()) {
        sa::Handle<GameUpgradeButton> self(this);
        // The listener holds a handle, not `this`, so a click after this component is gone does
        // nothing.
        b->onClick.AddListener([self] {
            if (GameUpgradeButton* offer = self.get()) offer->Unlock();
        });
    }
}

void GameUpgradeButton::Update(float) {
    if (sa::Label* l = priceText.get()) l->SetText(upgrade.PriceLabel());
}

void GameUpgradeButton::Unlock() {
    sa::Handle<GameUpgradeButton> self(this);
    upgrade.Buy([self] {
        if (GameUpgradeButton* offer = self.get()) offer->Announce();
    });
}

void GameUpgradeButton::Announce() {
    if (sa::GameObject* panel = newUpgradeDialog.get()) {
        auto* animator = panel->GetComponent<sa::Animator>();
        if (animator) animator->Reset();
        panel->SetActive(true);
        panel->SetAsLastSibling();
        if (animator) animator->SetTrigger("Open");
    }
    const sa::Image* picture = icon.get();
    if (sa::Image* shown = newUpgradeDialogIcon.get(); shown && picture) shown->SetSprite(picture->sprite());
    eventOnBuy.Invoke();
}

}  // namespace game
