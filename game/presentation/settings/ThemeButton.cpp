/*
 * Lets a tapped card change the theme behind a black screen and keeps each card's outline in step
 * with the static `theme` that the cards share. Start restores `theme` from the stored flag and
 * hooks up the button, Click hands the change to the transition, and Update compares `themeName`
 * with `theme` every frame, so cards repaint without messaging one another.
 */
#include "game/presentation/settings/ThemeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/Player.h"

namespace game {

namespace {
constexpr sa::Color kSelectedOutline{0.f, 106.f / 255.f, 176.f / 255.f, 1.f};
}

bool ThemeButton::IsFlatEarth() {
    return Player::IsUnlocked(kFlatEarthKey);
}

void ThemeButton::Apply(const std::string& name) {
    theme = name;
    if (name == kFlatEarth) {
        Player::UnlockItem(kFlatEarthKey);
    } else {
        Player::LockItem(kFlatEarthKey);
    }
}

void ThemeButton::Start() {
    theme = IsFlatEarth() ? kFlatEarth : kPlanet;
    sa::Button* b = button.get();
    if (!b) b = gameObject().GetComponent<sa::Button>();
    if (!b) return;
    button = sa::Handle<sa::Button>(b);
    b->onClick.AddListener([self = sa::Handle<ThemeButton>(this)] {
        if (ThemeButton* t = self.get()) t->Click();
    });
}

void ThemeButton::Update(float) {
    sa::Image* image = outline.get();
    if (themeName == theme) {
        // The image's current alpha is kept, so whatever fades the outline is not overwritten each
        // frame.
        if (image) image->SetColor(kSelectedOutline.WithAlpha(image->alpha()));
        return;
    }
    if (image) image->SetColor(sa::Color::White());
    if (sa::Component* blink = imageBlink.get()) blink->SetEnabled(false);
}

void ThemeButton::Click() {
    // The flag stays set until the card is enabled again, so more taps during the fade cannot
    // start a second transition.
    if (pressed) return;
    pressed = true;
    // The pictures change while the screen is black, so the player never sees the swap.
    auto atBlack = [name = themeName, panel = earthsettingPanel, logo = logoScreen] {
        // Everything here works on copies and handles, not on `this`, because the card may be gone
        // by the time the screen is black.
        Apply(name);
        if (sa::GameObject* p = panel.get()) p->SetActive(false);
        Interval::Start(
            [logo](Interval& timer) {
                timer.StopTickAndDestroy();
                if (sa::GameObject* l = logo.get()) l->SetActive(true);
            },
            0.f);
    };
    if (BlackScreenTransition* transition = BlackScreenTransition::Get()) {
        transition->StartTransition(std::move(atBlack));
    } else {
        atBlack();
    }
}

}  // namespace game
