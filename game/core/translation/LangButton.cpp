/*
 * Runs the language step of the begin screen. Choose and Skip both set Translation::CURRENT_LANG,
 * but only Choose stores the language, which Start looks for when it decides whether to show the
 * skip button. Both finish their work in an Interval callback after kSwitchDelay. The callbacks
 * hold Handles instead of pointers, because the objects may be gone by then.
 */
#include "game/core/translation/LangButton.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/startup/Interval.h"
#include "game/core/CoreKeys.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/translation/Translation.h"

namespace game {

namespace {

sa::GameObject* FirstTagged(const char* tag) {
    sa::World* world = sa::World::Current();
    if (!world) return nullptr;
    const auto found = world->FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

std::string LangButton::GetLang() {
    // Without a store the answer is the same as for no language chosen, so callers need only the
    // one test against kUndefined.
    if (!PlayerStore::HasStore()) return kUndefined;
    return PlayerStore::GetPlain(CoreKeys::kCurrentLang);
}

void LangButton::SetLang(const std::string& lang) {
    if (PlayerStore::HasStore()) PlayerStore::SetPlain(CoreKeys::kCurrentLang, lang);
}

void LangButton::Start() {
    if (const std::string stored = GetLang(); stored != kUndefined) {
        if (sa::GameObject* skip = skipButton.get()) {
            skip->SetActive(true);
            // Skip keeps the language chosen last, so it speaks that language already.
            if (auto* label = skip->GetComponentInChildren<sa::Label>(true))
                label->SetText(Translation::TranslateIn(stored, label->text()));
        }
    }
    if (auto* button = gameObject().GetComponent<sa::Button>()) {
        // The listener goes through a Handle, so a click that comes after this component is
        // destroyed does nothing.
        button->onClick.AddListener([self = sa::Handle<LangButton>(this)] {
            if (LangButton* b = self.get()) b->Choose();
        });
    }
}

void LangButton::Choose() {
    // Set before the title is translated below, as Translate reads CURRENT_LANG.
    Translation::CURRENT_LANG = lenguage;
    SetLang(lenguage);
    if (sa::GameObject* title = FirstTagged("TitleSwitchTheme")) {
        if (auto* label = title->GetComponentInChildren<sa::Label>(true)) {
            label->SetText(Translation::Translate("Select planet theme"));
        }
    }
    // The theme buttons are collected now but switched on only in the callback, once the delay is
    // over.
    std::vector<sa::Handle<sa::GameObject>> themeButtons;
    if (sa::GameObject* group = FirstTagged("ThemeChoiceGroup")) {
        for (size_t i = 0; i < group->childCount(); ++i) themeButtons.emplace_back(group->child(i));
    }
    if (sa::Image* icon = langIcon.get()) {
        // The language icon takes over the picture of the button that was pressed.
        if (auto* own = gameObject().GetComponent<sa::Image>()) icon->SetSprite(own->sprite());
    }
    screenAnimator.Invoke("CloseLanguage");
    Interval::Start(
        [self = sa::Handle<LangButton>(this), themeButtons](Interval& timer) {
            // Stopping the timer first makes this a single delayed call instead of a repeating
            // tick.
            timer.StopTickAndDestroy();
            for (const auto& b : themeButtons) {
                if (sa::GameObject* o = b.get()) o->SetActive(true);
            }
            // The theme buttons above appear even if this button is gone; only the trigger and
            // hiding the parent need it.
            if (LangButton* button = self.get()) {
                button->screenAnimator.Invoke("OpenChoice");
                if (sa::GameObject* parent = button->gameObject().parent()) parent->SetActive(false);
            }
        },
        kSwitchDelay);
}

void LangButton::Skip() {
    const std::string stored = GetLang();
    // kUndefined is a marker and not a language code, so it must not reach CURRENT_LANG; English
    // stands in for it.
    Translation::CURRENT_LANG = stored == kUndefined ? Translation::kEnglish : stored;
    if (sa::Button* play = playPressButton.get()) play->onClick.Invoke();
    Interval::Start(
        [self = sa::Handle<LangButton>(this)](Interval& timer) {
            timer.StopTickAndDestroy();
            LangButton* button = self.get();
            sa::GameObject* parent = button ? button->gameObject().parent() : nullptr;
            sa::GameObject* grandparent = parent ? parent->parent() : nullptr;
            // The name check keeps another object from being switched off when the button sits
            // elsewhere in the hierarchy.
            if (grandparent && grandparent->name() == "SwitchTheme") grandparent->SetActive(false);
        },
        kSwitchDelay);
}

}  // namespace game
