/*
 * Fills in and opens the warning, success and level-up popups; a popup whose object is gone is
 * skipped. While the cover is active a level-up is held back, and a later call to ShowHeld shows
 * it.
 */
#include "scenes/main/PopupMessages.h"

#include <algorithm>

#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/LevelUpEffects.h"

namespace scenes {

void PopupMessages::Open(sa::GameObject* popup) {
    popup->SetActive(true);
    popup->SetAsLastSibling();
    popup->GetComponent<sa::Animator>()->SetTrigger("Open");
}

void PopupMessages::ShowWarning(const std::string& labelText) {
    sa::GameObject* w = warn_.get();
    if (!w) return;
    // The text must be on the popup's first child.
    w->child(0)->GetComponent<sa::Label>()->SetText(labelText);
    Open(w);
}

void PopupMessages::ShowSuccess(const std::string& text) {
    sa::GameObject* s = success_.get();
    if (!s) return;
    s->GetComponentInChildren<sa::Label>(true)->SetText(text);
    // A new line shows its whole time, even over one still fading.
    s->SetActive(false);
    s->SetActive(true);
}

bool PopupMessages::Held() const {
    const sa::GameObject* cover = cover_.get();
    return cover && cover->activeInHierarchy();
}

void PopupMessages::ShowHeld() {
    if (heldLevel_ == 0 || Held()) return;
    const int level = heldLevel_;
    // Cleared before showing, so another call does not show the same level again.
    heldLevel_ = 0;
    ShowLevelUp(level);
}

void PopupMessages::ShowLevelUp(int level) {
    if (Held()) {
        // Keeps only the highest: levels 4 and 5 gained under the cover give one popup, for 5.
        heldLevel_ = std::max(heldLevel_, level);
        return;
    }
    sa::GameObject* l = levelUp_.get();
    if (!l) return;
    l->Find("XPIcon/Level")->GetComponent<sa::Label>()->SetText(std::to_string(level));
    Open(l);
    // The show goes on top of the opened panel, once per level gained.
    if (auto* show = l->GetComponent<game::LevelUpEffects>()) show->Play();
}

}  // namespace scenes
