/*
 * Runs a press from touch down to release and keeps the static lists through which locks reach the
 * buttons. Start records the normal sprite, the children's resting positions and the button
 * itself. The pointer handlers then move the children and invoke onClick, while Update sets sprite
 * and alpha from the current state. A lock has its own flag beside `enabled`, and both must allow
 * a touch before it counts. The lists hold handles, and dead ones are dropped whenever a list is
 * read.
 */
#include "game/presentation/buttons/PressButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/presentation/buttons/UiSound.h"
#include "game/presentation/tags/ButtonManualCache.h"

namespace game {

namespace {

bool Exempt(const sa::Component& c) {
    return c.gameObject().GetComponent<LockExempt>() != nullptr;
}

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Interface children move by their anchored position; anything else by its transform.
sa::Vec3 LocalPosition(sa::GameObject& o) {
    if (auto* rt = o.GetComponent<sa::RectTransform>())
        return {rt->anchoredPosition().x, rt->anchoredPosition().y, 0.f};
    return o.transform().localPosition();
}

void SetLocalPosition(sa::GameObject& o, const sa::Vec3& p) {
    if (auto* rt = o.GetComponent<sa::RectTransform>()) {
        rt->SetAnchoredPosition({p.x, p.y});
        return;
    }
    o.transform().SetLocalPosition(p);
}

}  // namespace

std::vector<PressButton*> PressButton::Buttons() {
    std::erase_if(buttons_, [](const sa::Handle<PressButton>& b) { return !b; });
    std::vector<PressButton*> out;
    for (const auto& b : buttons_) out.push_back(b.get());
    return out;
}

std::vector<sa::Button*> PressButton::DisabledKitButtons() {
    std::erase_if(disableButtonsCache_, [](const sa::Handle<sa::Button>& b) { return !b; });
    std::vector<sa::Button*> out;
    for (const auto& b : disableButtonsCache_) out.push_back(b.get());
    return out;
}

// Locks add up: a button in `except` is skipped, not freed, so one locked earlier stays locked
// until EnableAll or forceEnabled releases it.
void PressButton::DisableAllExcept(const std::vector<PressButton*>& except) {
    // Buttons on hidden panels keep their flag, so a panel opened later under the lock still works.
    for (PressButton* b : Buttons()) {
        if (b->gameObject().activeInHierarchy() && !Contains(except, b) && !Exempt(*b)) {
            b->enabled = false;
            b->locked_ = true;
        }
    }
}

// Unlike the lock, this reaches buttons on hidden panels too, so one that was hidden while locked
// does not come back locked.
void PressButton::EnableAll() {
    for (PressButton* b : Buttons()) {
        b->enabled = true;
        b->locked_ = false;
    }
}

void PressButton::DisableAllKitButtonsExcept(const std::vector<sa::Button*>& except) {
    sa::World* world = sa::World::Current();
    if (!world) return;
    const std::vector<sa::Button*> cached = DisabledKitButtons();
    for (sa::Button* b : world->FindObjectsOfType<sa::Button>()) {
        if (Contains(except, b) || Exempt(*b)) continue;
        // Recorded once however often the lock is repeated, so the cache gains no duplicates.
        if (!Contains(cached, b)) disableButtonsCache_.emplace_back(b);
        b->SetInteractable(false);
    }
}

void PressButton::EnableAllKitButtons() {
    sa::World* world = sa::World::Current();
    if (!world) return;
    for (sa::Button* b : world->FindObjectsOfType<sa::Button>()) b->SetInteractable(true);
}

void PressButton::EnableAllKitButtonsUsingManualCache(bool nonCacheButtons) {
    for (const auto& b : ButtonManualCache::staticCache) {
        if (sa::Button* button = b.get()) button->SetInteractable(true);
    }
    for (sa::Button* b : DisabledKitButtons()) b->SetInteractable(true);
    disableButtonsCache_.clear();
    if (nonCacheButtons) EnableAllKitButtons();
}

void PressButton::Start() {
    if (!img) img = sa::Handle<sa::Image>(gameObject().GetComponent<sa::Image>());
    if (sa::Image* image = img.get()) defaultSprite = image->sprite();
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        sa::GameObject* c = gameObject().child(i);
        defaultPositions[c] = LocalPosition(*c);
    }
    buttons_.emplace_back(this);
}

void PressButton::OnDestroy() {
    std::erase_if(buttons_, [this](const sa::Handle<PressButton>& b) { return !b || b.get() == this; });
    if (lastButton.get() == this) lastButton = nullptr;
    if (lastButtonBeforeInvoke.get() == this) lastButtonBeforeInvoke = nullptr;
}

void PressButton::OnPointerDown(const sa::PointerEvent&) {
    if (!usable() || !isActiveAndEnabled()) return;
    down = true;
    SetChildY(true);
}

void PressButton::OnPointerUp(const sa::PointerEvent&) {
    // A press taken while enabled still lifts the label if the button was locked in between.
    if (!usable() || !isActiveAndEnabled()) {
        if (down) SetChildY(false);
        down = false;
        return;
    }
    down = false;
    sa::Handle<PressButton> self(this);
    // Set before the invoke so that the click's listeners can already read which button ran them;
    // lastButton still names the earlier one until they return.
    lastButtonBeforeInvoke = self;
    onClick.Invoke();
    if (!self) return;  // an action destroyed the button
    lastButton = self;
    SetChildY(false);
    if (useSound) UiSound::Play(kSound);
}

// Only y is replaced, and by an absolute local value, not an offset: with the default -0.3, a
// child resting at (2, 1) sinks to (2, -0.3). Each call starts from the recorded position, so
// repeated presses do not add up.
void PressButton::SetChildY(bool pressed) {
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        sa::GameObject* c = gameObject().child(i);
        auto it = defaultPositions.find(c);
        if (it == defaultPositions.end()) continue;  // a child added after start stays where it is
        sa::Vec3 p = it->second;
        if (pressed) p.y = pressedChildY;
        SetLocalPosition(*c, p);
    }
}

void PressButton::Update(float) {
    sa::Image* image = img.get();
    if (!image) return;
    if (!usable()) {
        // While unusable the button is only dimmed, to 100/255 or about 0.39; its sprite stays as
        // it was until the button can be used again.
        image->SetAlpha(kDisabledAlpha);
        return;
    }
    image->SetAlpha(1.f);
    // Written on each update while usable, so a sprite set directly on the image is soon replaced;
    // a lasting change has to go through defaultSprite.
    image->SetSprite(down && !press.empty() ? press : defaultSprite);
}

// Runs on each fixed step, so a lock can hold a forced button only until the next one.
void PressButton::FixedUpdate(float) {
    if (!forceEnabled) return;
    enabled = true;
    locked_ = false;
}

}  // namespace game
