/*
 * Sells a character and then lets it be chosen. Start keeps the icon's own sprite and hooks the
 * click. Buy chooses an owned character or starts a payment, whose success leads to OnBought,
 * while Update redraws the icon and labels from the store each frame.
 */
#include "game/presentation/settings/CharacterBuyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/settings/CharacterChooser.h"
#include "game/core/CoreKeys.h"

namespace game {

bool CharacterBuyButton::CanBuy() const {
    if (needCompleteAllMissions) {
        // The level plays no part in this mode: with 40 missions, 39 completed is too few and 40
        // is enough.
        return Player::Get(CoreKeys::kTotalMissionsCompleted) >= Player::Get(CoreKeys::kMissionAmount);
    }
    return Player::GetLevelFromMiddleware() >= level;
}

void CharacterBuyButton::Start() {
    if (unlocked) Player::UnlockItem(id);
    // Has to be taken before Update puts questioMarkIcon on the icon; Update and the bought dialog
    // both show this copy.
    if (sa::Image* icon = alienIcon.get()) defaultSprite = icon->sprite();
    if (auto* b = gameObject().GetComponent<sa::Button>()) {
        b->onClick.AddListener([self = sa::Handle<CharacterBuyButton>(this)] {
            if (CharacterBuyButton* e = self.get()) e->Buy();
        });
    }
}

void CharacterBuyButton::Buy() {
    if (Player::IsUnlocked(id)) {
        // CanBuy is not asked for an owned character, so one unlocked by the `unlocked` flag can
        // be chosen below its level.
        CharacterChooser::Choose(id);
        return;
    }
    if (!CanBuy()) return;
    Player::Transaction(price,
                        [self = sa::Handle<CharacterBuyButton>(this)] {
                            if (CharacterBuyButton* e = self.get()) e->OnBought();
                        },
                        {});
}

void CharacterBuyButton::OnBought() {
    Player::UnlockItem(id);
    if (sa::GameObject* dialog = boughtDialog.get()) dialog->SetActive(true);
    if (sa::Image* image = boughtDialogImage.get()) image->SetSprite(defaultSprite);
    // Without a screen point the reward starts from (0, 0), so the popularity is still added.
    const auto at = sa::UiQuery::ScreenPointOf(gameObject()).value_or(sa::Vec2{});
    Player::AddtPopularity(popularityReward, {at.x, at.y, 0.f}, true, true, true);
}

void CharacterBuyButton::Update(float) {
    const bool owned = Player::IsUnlocked(id);
    const bool canBuy = CanBuy();
    if (sa::Image* icon = alienIcon.get()) {
        // Ownership picks the sprite and CanBuy the tint, so an unowned character within reach can
        // show the question mark untinted.
        icon->SetSprite(!owned && useQuestionMark ? questioMarkIcon : defaultSprite);
        icon->SetColor(canBuy ? sa::Color::White() : sa::Color::Black());
    }
    if (sa::Label* l = priceText.get()) l->SetText(Player::FormatNumber(price));
    if (sa::Label* l = levelText.get()) {
        l->SetText(needCompleteAllMissions ? Translation::Translate("All Missions")
                                           : Translation::Translate("Lvl.") + " " + std::to_string(level));
        l->gameObject().SetActive(!canBuy);
    }
    if (sa::Label* l = popularityText.get()) l->SetText("+ " + Player::FormatNumber(popularityReward));
    if (sa::Label* l = selectedText.get()) l->gameObject().SetActive(CharacterChooser::Selected() == id);
}

}  // namespace game
