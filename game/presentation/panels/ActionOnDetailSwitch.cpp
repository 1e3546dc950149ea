#include "game/presentation/panels/ActionOnDetailSwitch.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world2d/Collider2D.h"
#include "game/presentation/panels/DetailSwitcher.h"
#include "game/presentation/effects/ShrinkAnimation.h"

namespace game {

namespace {
// Gives the object's shrink animation `onFinish` as its only finish action and plays it; false when
// the object has none.
bool PlayShrink(sa::GameObject& object, std::function<void()> onFinish) {
    auto* shrink = object.GetComponent<ShrinkAnimation>();
    if (!shrink) return false;
    shrink->eventOnFinish.RemoveAllListeners();
    shrink->eventOnFinish.AddListener(std::move(onFinish));
    shrink->Play();
    return true;
}
}  // namespace

void ActionOnDetailSwitch::Start() {
    boxCollider = sa::Handle<sa::Collider2D>(gameObject().GetComponent<sa::Collider2D>());
    spriteRenderer = sa::Handle<sa::SpriteRenderer>(gameObject().GetComponent<sa::SpriteRenderer>());
    defaultScale = transform().localScale();
    children.clear();
    childScales_.clear();
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        sa::GameObject* c = gameObject().child(i);
        children.push_back(c->handle());
        childScales_.push_back(c->transform().localScale());
    }
}

void ActionOnDetailSwitch::SetParts(bool on) {
    if (disableBoxCollider)
        if (sa::Collider2D* c = boxCollider.get()) c->SetEnabled(on);
    if (disableSpriteRenderer)
        if (sa::SpriteRenderer* s = spriteRenderer.get()) s->SetEnabled(on);
}

void ActionOnDetailSwitch::SwitchOff() {
    SetParts(false);
    if (disableChildren) EnableChildren(false, false);
}

void ActionOnDetailSwitch::Enable() {
    if (shrinkAnimation) transform().SetLocalScale(defaultScale);
    SetParts(true);
    // Children that shrank away come back too, or they would stay hidden for the rest of the run.
    if (disableChildren || shrinkChildrenAnimation) EnableChildren(true, false);
}

void ActionOnDetailSwitch::Disable(bool shrink) {
    sa::Handle<ActionOnDetailSwitch> self(this);
    const auto off = [self] {
        if (ActionOnDetailSwitch* a = self.get()) a->SwitchOff();
    };
    // Without a shrink animation there is nothing to wait for.
    if (!shrink || !PlayShrink(gameObject(), off)) SwitchOff();
}

void ActionOnDetailSwitch::EnableChildren(bool b, bool shrink) {
    for (size_t i = 0; i < children.size(); ++i) {
        sa::GameObject* child = children[i].get();
        if (!child) continue;
        if (b) {
            // A child that shrank away comes back at its own size.
            if (shrinkChildrenAnimation) child->transform().SetLocalScale(childScales_[i]);
            child->SetActive(true);
            continue;
        }
        if (!child->activeSelf()) continue;
        sa::Handle<sa::GameObject> h = child->handle();
        const auto hide = [h] {
            if (sa::GameObject* c = h.get()) c->SetActive(false);
        };
        if (!shrink || !PlayShrink(*child, hide)) child->SetActive(false);
    }
}

void ActionOnDetailSwitch::Update(float) {
    if (DetailSwitcher::VIEW) {
        Enable();
    } else if (shrinkChildrenAnimation) {
        EnableChildren(false, true);
        SetParts(false);
    } else if (shrinkAnimation) {
        Disable(true);
    } else {
        Disable(false);
    }
}

}  // namespace game
