/*
 * Sells a one-time unlock. Start either hands over to a corporation offer or hooks one click
 * handler. Both handlers turn away owned items and too low a level, then pay through a transaction
 * or a priced unlock, and a purchase ends in ShowNewItem. Update works out the label and padlock
 * from the store each frame, so an unlock made elsewhere shows here too.
 */
#include "game/presentation/panels/ItemButton.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/core/signals/MissionSignal.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/panels/ICorporationOffers.h"
#include "game/presentation/visibility/ObjectShake.h"

namespace game {

void ItemButton::Start() {
    if (convertToCorporationBuyButton) {
        auto* offers = world().services().Get<ICorporationOffers>();
        if (!offers)
            sa::Log::Warning(fmt::format("<color=red>Fail</color> no corporation offer could replace {}: {}", id,
                                         world().services().Reason<ICorporationOffers>()));
        else if (!offers->MakeCorporationBuyButton(*this))
            sa::Log::Warning(fmt::format("<color=red>Fail</color> no corporation offer could replace {}", id));
        // Removed whether or not an offer took its place. The return also skips unlockOnStart and
        // the click hooks for a converted item.
        world().Destroy(this);
        return;
    }
    if (unlockOnStart) Player::UnlockItem(id);
    sa::Handle<ItemButton> self(this);
    // The flag alone picks the kind of button: if that kind is missing, the other is not tried and
    // the warning below is logged.
    if (useKitButton) {
        if (auto* button = gameObject().GetComponent<sa::Button>()) {
            button->onClick.AddListener([self] {
                if (ItemButton* b = self.get()) b->OnKitButtonClick();
            });
            return;
        }
    } else if (auto* press = gameObject().GetComponent<PressButton>()) {
        press->onClick.AddListener([self] {
            if (ItemButton* b = self.get()) b->OnPressButtonClick();
        });
        return;
    }
    sa::Log::Warning(fmt::format("<color=red>Fail</color> item button {} has no button to listen to", id));
}

void ItemButton::ShakePadlock() {
    if (sa::GameObject* p = padlock.get())
        if (auto* shake = p->GetComponent<ObjectShake>()) shake->Shake();
}

void ItemButton::ShowNewItem() {
    if (sa::Image* img = newItemIcon.get()) img->SetSprite(icon);
    if (sa::GameObject* panel = newItemDialog.get()) panel->SetActive(true);
    if (useIncreaseKey) Player::IncreaseInt(increaseKey, 1);
}

void ItemButton::OnKitButtonClick() {
    if (Player::IsUnlocked(id)) return;
    if (Player::GetLevel() < minimumLevel) {
        ShakePadlock();
        return;
    }
    sa::Handle<ItemButton> self(this);
    // The id is copied so that the unlock does not depend on this button still existing when the
    // payment succeeds; only the new item panel needs the live button.
    const std::string bought = id;
    Player::Transaction(
        price,
        [self, bought] {
            Player::UnlockItem(bought);
            if (ItemButton* b = self.get()) b->ShowNewItem();
            // Matches the word anywhere in the id, capital letter included.
            if (bought.find("Telescope") != std::string::npos)
                MissionSignal::TryAndUnlockOne("bought_first_telescope");
        },
        [] {});
}

void ItemButton::OnPressButtonClick() {
    if (Player::IsUnlocked(id)) return;
    if (Player::GetLevel() < minimumLevel) {
        ShakePadlock();
        return;
    }
    if (Player::UnlockItem(id, price)) ShowNewItem();
}

// Ownership wins over the level, and the level over the price. An unowned item with minimumLevel 5
// shows the translated "LVL." and 5 to a level 3 player, and its price from level 5 on.
std::string ItemButton::PriceLabelText() {
    if (Player::IsUnlocked(id)) return Translation::Translate("Purchased");
    if (locked) return fmt::format("{} {}", Translation::Translate("LVL."), minimumLevel);
    const std::string plain = std::to_string(price);
    return formatPrice ? Player::FormatStringNumbers(plain) : plain;
}

void ItemButton::Update(float) {
    const bool unlocked = Player::IsUnlocked(id);
    // Must come before PriceLabelText, which reads `locked`. An owned item keeps its last value,
    // which no longer matters because the label and the padlock both test ownership as well.
    if (!unlocked) locked = Player::GetLevelFromMiddleware() < minimumLevel;
    if (sa::Label* label = priceText.get()) label->SetText(PriceLabelText());
    if (sa::GameObject* p = padlock.get()) p->SetActive(!unlocked && locked);
}

}  // namespace game
