/*
 * Builds one square card of the theme choice, stacking ring, panel, picture and name, and hands
 * the ring, the theme and the panel to close to a ThemeButton.
 */
#include "scenes/main/ThemeCard.h"

#include "engine/ui/Button.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/settings/ThemeButton.h"
#include "scenes/build/UiBuilder.h"

namespace scenes {

// `theme` is both the name shown, which gets translated, and the key given to the ThemeButton.
sa::GameObject* MakeThemeCard(sa::GameObject* parent, const char* name, const char* theme, const char* sprite,
                              sa::GameObject* closes, float x, float size) {
    sa::GameObject* card = MakeRect(parent, name, anchor::kTop, {x, 0.f}, {size, size});
    // Plain white, so the ring shows the chosen and the other colours as they are.
    sa::Image* outline = AddImage(card, sa::Color::White(), "ring", 64.f);
    outline->SetRaycastTarget(true);
    card->AddComponent<sa::Button>();
    sa::GameObject* body = MakeFill(card, "Body", 10.f);
    AddImage(body, sa::Color::White(), "panel", 64.f);
    // The picture scales with the card: at size 400 it is 240 wide and hangs 24 below the body's
    // top.
    const float picture = size * 0.6f;
    AddImage(MakeRect(body, "Icon", anchor::kTop, {0.f, -size * 0.06f}, {picture, picture}),
             sa::Color::White(), sprite);
    AddLabel(MakeRect(body, "Name", anchor::kBottom, {0.f, size * 0.05f}, {size - 40.f, 80.f}), theme,
             type::kButton, palette::kText, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();

    auto* button = card->AddComponent<game::ThemeButton>();
    button->themeName = theme;
    button->outline = sa::Handle<sa::Image>(outline);
    // Without `closes` the handle keeps its default.
    if (closes) button->earthsettingPanel = closes->handle();
    return card;
}

}  // namespace scenes
