/*
 * Runs a paged conversation as a small state machine. Show loads the pages and opens the box,
 * Update types them into the label, and Skip either completes the current page or moves past a
 * complete one, ending in Hide after the last. Page actions may call back into Show or Hide, so
 * both bump conversation_, and it is compared after an action before the code goes on. Separately,
 * KeepClearOf records whether the box should stand at the top, and PlaceClear moves it when no
 * animation is playing.
 */
#include "game/presentation/dialog/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Utf16.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/PresentationKeys.h"
#include "game/presentation/audio/Mouth.h"
#include "game/presentation/dialog/DialogTouch.h"
#include "game/presentation/dialog/DialogVoice.h"

namespace game {

Dialog* Dialog::GetDialog() {
    return FindManager(reference_);
}

// Null while the index is outside the list, as before the first Show. The pointer must not be kept
// across a page action, which may replace dialogGuides.
const DialogGuide* Dialog::Page() const {
    if (dialogGuideIndex < 0 || dialogGuideIndex >= static_cast<int>(dialogGuides.size())) return nullptr;
    return &dialogGuides[static_cast<size_t>(dialogGuideIndex)];
}

// The bonus lock is taken only by this overload, after the pages are in place; Hide releases it
// whichever overload opened the box.
void Dialog::Show(const sa::Vec3& mouthPosition, std::vector<DialogGuide> dialogs) {
    if (dialogs.empty()) {
        sa::Log::Warning("<color=red>Dialog</color>: a conversation without pages was not shown");
        return;
    }
    SetMouthPosition(mouthPosition);
    Show(std::move(dialogs));
    // No bonus moment interrupts a conversation.
    PlayerStore::LockItem(PlayerStore::kCanDoBonus);
}

// Replaces a running conversation without going through Hide, so no action of the old pages runs
// and a bonus lock already taken stays in place.
void Dialog::Show(std::vector<DialogGuide> dialogs) {
    if (dialogs.empty()) {
        sa::Log::Warning("<color=red>Dialog</color>: a conversation without pages was not shown");
        return;
    }
    if (sa::GameObject* box = dialog.get()) {
        box->SetActive(true);
        if (auto* anim = box->GetComponent<sa::Animator>()) anim->SetTrigger("Open");
    }
    ++conversation_;
    open_ = true;
    dialogGuides = std::move(dialogs);
    charIndex = 0;
    dialogGuideIndex = 0;
    firstTouch = false;
    count = 0.f;
    stringBuilder.clear();
    // Known at once, so a skip before the first typed frame shows this page and not the last one.
    text = Translation::Translate(dialogGuides[0].text);
    textChars = sa::Utf16::FromUtf8(text);
    SetLabel("");
    ShowHint(false);
    show = true;
    if (dialogGuides[0].useVoice) Voice(0.f, 1.f);
}

void Dialog::ShowSingle(DialogGuide page) {
    std::vector<DialogGuide> pages;
    pages.push_back(std::move(page));
    Show(DialogGuide::kDefaultMouth, std::move(pages));
}

// Comparing the counter, not the page index, also catches an action that starts another
// conversation at page 0. After false the caller must return at once, since label and pages may
// belong to the new conversation.
bool Dialog::Run(const DialogGuide::PageAction& action, const char* what) {
    if (!action) return true;
    const unsigned before = conversation_;
    const DialogGuide::PageAction copy = action;  // the action may change the page list
    world().Guard(this, what, copy);
    return conversation_ == before;
}

// Each call takes one step. With two pages still typing, the first call completes page 0, the
// second starts page 1, the third completes page 1 and the fourth closes the box.
void Dialog::Skip() {
    if (!Page()) {
        show = false;
        return;
    }
    if (!firstTouch) {
        // The action runs before the label is written, so a conversation it opens is not
        // overwritten with this page's text.
        if (!Run(Page()->actionOnFinish, "actionOnFinish")) return;
        const DialogGuide& page = *Page();
        Mute(true);
        show = false;
        SetLabel(text);
        firstTouch = true;
        if (page.useVoice) Voice(1.f, 0.f);
        ShowHint(page.canSkipWithTouch);
        return;
    }

    if (!Run(Page()->actionOnSkip, "actionOnSkip")) return;
    if (dialogGuideIndex + 1 >= static_cast<int>(dialogGuides.size())) {
        show = false;
        Hide();
        return;
    }
    SetLabel("");
    ShowHint(false);
    count = 0.f;
    charIndex = 0;
    ++dialogGuideIndex;
    // The index is already on the new page here, and its text is read only after the action, so an
    // action that edits that page's text is still in time.
    if (!Run(Page()->actionOnStart, "actionOnStart")) return;
    const DialogGuide& page = *Page();
    text = Translation::Translate(page.text);
    textChars = sa::Utf16::FromUtf8(text);
    stringBuilder.clear();
    firstTouch = false;
    show = true;
    if (page.useVoice) Voice(0.f, 1.f);
}

// Only touches respect canSkipWithTouch; a direct call to Skip moves past such a page as well.
void Dialog::SkipFromTouch() {
    if (!open_) return;  // the box is on its way out
    const DialogGuide* page = Page();
    if (page && page->canSkipWithTouch) Skip();
}

// Acts on the page that is current when the timer fires, not the one shown when it was set. A
// complete page needs one Skip, a typing page two: one to complete it and one to pass it.
void Dialog::SkipToNext(float seconds) {
    sa::Handle<Dialog> self(this);
    Interval::Start(
        [self](Interval& timer) {
            timer.StopTickAndDestroy();
            Dialog* d = self.get();
            if (!d || !d->open_) return;  // closed meanwhile: nothing left to move on
            const bool wasComplete = d->firstTouch;
            d->Skip();
            if (!wasComplete) d->Skip();
        },
        seconds, &gameObject());
}

void Dialog::Hide() {
    show = false;
    const bool wasOpen = open_;
    open_ = false;
    ++conversation_;
    Mute(true);
    // A conversation closed while typing must not leave the voice looping.
    if (DialogVoice* voice = audioFade.get(); voice && voice->target() > 0.f)
        voice->Fade(voice->volume(), 0.f);
    ShowHint(false);
    if (sa::GameObject* box = dialog.get(); box && box->activeSelf()) {
        auto* anim = box->GetComponent<sa::Animator>();
        // An open box stays active so that its closing animation can play. It is switched off
        // directly when it was already closed, has no Animator, or SetTrigger returned false.
        if (!wasOpen || !anim || !anim->SetTrigger("Close")) box->SetActive(false);
    }
    PlayerStore::UnlockItem(PlayerStore::kCanDoBonus);
}

std::string Dialog::ShownText() const {
    if (const sa::Label* label = uiText.get()) return label->text();
    return {};
}

void Dialog::Update(float dt) {
    // Runs even when nothing is typing, because a move put off during an animation is retried from
    // here.
    PlaceClear();
    if (!show) return;
    const DialogGuide* page = Page();
    if (!page) {
        show = false;
        return;
    }
    // Translated every frame, so a language change shows at once.
    text = Translation::Translate(page->text);
    textChars = sa::Utf16::FromUtf8(text);
    SetTouch(page->canSkipWithTouch);
    if (!page->sprite.empty()) {
        if (sa::Image* image = character.get()) image->SetSprite(page->sprite);
    }
    const sa::Vec3& m = page->mouthPosition;
    // Compares the squared length, so a vector shorter than 0.00001 counts as zero and leaves the
    // mouth alone.
    if (m.x * m.x + m.y * m.y + m.z * m.z >= 1e-10f) SetMouthPosition(m);
    if (sa::Label* name = actorName.get()) name->SetText(page->actor);

    // Typing ends through Skip, the same path a touch takes, so the finish action and full text
    // come from one place. The firstTouch test keeps a page already completed from being skipped
    // past. An empty text gets here on its first frame.
    if (stringBuilder.size() >= textChars.size() || charIndex >= static_cast<int>(textChars.size())) {
        Mute(true);
        const unsigned before = conversation_;
        if (!firstTouch) Skip();
        if (before != conversation_) return;  // a finish action moved on to another conversation
        show = false;
        // Typed out: the whole text is shown (Skip did so); no per-frame rewrite below.
        count += dt;
        return;
    }
    const bool fast = PlayerStore::HasStore() && PlayerStore::IsUnlocked(PresentationKeys::kFastText);
    // Types at most one unit per frame: with delay 0.1 the wait is 0.1 s, or about 0.033 s with
    // fast text. The count restarts at zero instead of keeping the remainder, so slow frames
    // lengthen the typing.
    if (count >= (fast ? delay / 3.f : delay)) {
        Mute(false);
        stringBuilder.push_back(textChars[static_cast<size_t>(charIndex)]);
        count = 0.f;
        ++charIndex;
    }
    // Half of a surrogate pair waits for its other half rather than showing a replacement mark.
    std::u16string_view shown = stringBuilder;
    // Only the view is shortened; stringBuilder keeps the unit. For the pair 0xD83D 0xDE00, the
    // first adds nothing to the label and the second makes the whole character appear.
    if (!shown.empty() && shown.back() >= 0xD800 && shown.back() <= 0xDBFF) shown.remove_suffix(1);
    SetLabel(sa::Utf16::ToUtf8(shown));
    count += dt;
}

// The home rect and placement are taken only while the box is at home. Testing against the moved
// rect instead would send the box back as soon as it had cleared the point. No point at all asks
// for the home place.
void Dialog::KeepClearOf(std::optional<sa::Vec2> screenPoint) {
    sa::GameObject* box = dialog.get();
    auto* rt = box ? box->GetComponent<sa::RectTransform>() : nullptr;
    if (!rt || clearTopOffset <= 0.f) return;
    if (!movedClear_) {
        homeRect_ = rt->ScreenRect();
        home_ = {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition()};
    }
    wantClear_ = screenPoint && homeRect_.Contains(*screenPoint);
    PlaceClear();
}

void Dialog::PlaceClear() {
    if (wantClear_ == movedClear_) return;
    sa::GameObject* box = dialog.get();
    auto* rt = box ? box->GetComponent<sa::RectTransform>() : nullptr;
    if (!rt) return;
    // Not while it pops in or out: the animation poses it from where it stood when it began.
    auto* anim = box->GetComponent<sa::Animator>();
    if (anim && anim->playing()) return;
    movedClear_ = wantClear_;
    if (movedClear_) {
        // Anchors and pivot sit at the top centre, so an offset of 200 gives y = -200 and puts the
        // box's top edge 200 units below its parent's.
        rt->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        rt->SetPivot({0.5f, 1.f});
        rt->SetAnchoredPosition({0.f, -clearTopOffset});
    } else {
        rt->SetAnchors(home_.anchorMin, home_.anchorMax);
        rt->SetPivot(home_.pivot);
        rt->SetAnchoredPosition(home_.position);
    }
    if (anim) anim->Reset();  // its next pose starts from the new place
}

void Dialog::SetTouch(bool on) {
    sa::GameObject* box = dialog.get();
    if (!box) return;
    if (auto* touch = box->GetComponent<DialogTouch>()) touch->acceptTouches = on;
    // Touches fall through to what lies beneath, so a tutorial can point at a button under the box.
    auto* group = box->GetComponent<sa::CanvasGroup>();
    // A missing group is added only to switch touches off; when switching on there is nothing to
    // undo.
    if (!group && !on) group = box->AddComponent<sa::CanvasGroup>();
    if (group) group->SetBlocksRaycasts(on);
}

// A mouth with a RectTransform takes x and y as its anchored position and drops z; any other takes
// all three as a local position.
void Dialog::SetMouthPosition(const sa::Vec3& p) {
    Mouth* m = mouth.get();
    if (!m) return;
    if (auto* rt = m->gameObject().GetComponent<sa::RectTransform>()) {
        rt->SetAnchoredPosition({p.x, p.y});
    } else {
        m->gameObject().transform().SetLocalPosition(p);
    }
}

void Dialog::Mute(bool on) {
    Mouth* m = mouth.get();
    if (!m) return;
    if (on)
        m->Mute();
    else
        m->Play();
}

void Dialog::Voice(float from, float to) {
    if (DialogVoice* v = audioFade.get()) v->Fade(from, to);
}

void Dialog::SetLabel(const std::string& s) {
    if (sa::Label* label = uiText.get()) label->SetText(s);
}

void Dialog::ShowHint(bool on) {
    sa::GameObject* hint = continueHint.get();
    if (!hint) return;
    // Translated when shown, so it follows the language chosen after the scene was built.
    if (on) {
        if (auto* label = hint->GetComponent<sa::Label>())
            label->SetText(Translation::Translate("Touch to continue"));
    }
    hint->SetActive(on);
}

}  // namespace game
