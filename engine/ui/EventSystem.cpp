#include "engine/ui/EventSystem.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTree.h"

namespace sa {

namespace {

template <typename... I>
bool Handles(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if ((... || (dynamic_cast<I*>(c.get()) != nullptr))) return true;
    }
    return false;
}

// The hit object or the nearest parent with a handler of one of the kinds.
template <typename... I>
GameObject* FindHandler(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (Handles<I...>(*o)) return o;
    }
    return nullptr;
}

GameObject* PressTarget(GameObject* hit) {
    return FindHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

// Calls f on every running component of the object that implements I; a throwing handler is logged
// and the others still run.
template <typename I, typename F>
void Send(GameObject* o, const char* what, F&& f) {
    if (!o) return;
    const auto comps = o->components();  // handlers may add or remove components
    for (const auto& c : comps) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) o->world().Guard(c.get(), what, [&] { f(*h); });
    }
}

}  // namespace

EventSystem* EventSystem::Get(World& world) {
    return world.FindObjectOfType<EventSystem>();
}

EventSystem* EventSystem::Ensure(World& world) {
    if (EventSystem* es = Get(world)) return es;
    return world.CreateObject("EventSystem")->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    hook_ = world().AddHook(World::Phase::Input, [this](float) { Process(); });
}

void EventSystem::OnDisable() {
    world().RemoveHook(hook_);
    hook_ = 0;
    // Let go of everything held, without clicks, so nothing stays pressed.
    auto held = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, p] : held) {
        if (!p->ended) End(*p, id, p->lastPos, false);
    }
    focus_ = {};
}

bool EventSystem::IsOverUi(int touchId) const {
    const auto it = pointers_.find(touchId);
    return it != pointers_.end() && !it->second->world && !it->second->ended;
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focus_.get();
    if (old && old != field) old->Unfocus();
    focus_ = Handle<InputField>(field);
}

void EventSystem::Process() {
    UiTree::LayoutAll(world());
    const std::vector<Touch> touches = Input::Get().touches();  // handlers may feed or clear the input
    // Released touches are done: the front end drops them from the input at the start of a frame, so
    // an ended touch seen now is a new one (a tap pressed and lifted within one frame).
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        it = it->second->ended ? pointers_.erase(it) : std::next(it);
    }
    std::set<int> seen;
    for (const Touch& t : touches) {
        if (!isActiveAndEnabled()) return;  // a handler switched routing off
        seen.insert(t.id);
        const auto found = pointers_.find(t.id);
        std::shared_ptr<Pointer> p = found == pointers_.end() ? nullptr : found->second;
        switch (t.phase) {
            case TouchPhase::Began:
                if (p) {
                    // Still marked as begun from an earlier frame: nothing new.
                    if (t.position == p->lastPos) break;
                    // Pressed again without a release: let go of the old press first.
                    End(*p, t.id, p->lastPos, false);
                    pointers_.erase(t.id);
                }
                p = Begin(t.id, t.position - t.delta);
                Move(*p, t.id, t.position, t.delta);
                break;
            case TouchPhase::Moved:
                if (p) Move(*p, t.id, t.position, t.position - p->lastPos);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // Pressed and lifted within one frame: still a whole tap.
                if (!p) p = Begin(t.id, t.position - t.delta);
                Move(*p, t.id, t.position, t.position - p->lastPos);
                End(*p, t.id, t.position, t.phase == TouchPhase::Ended);
                break;
        }
    }
    // Touches that vanished without a release (input cleared): let go without a click.
    std::vector<int> gone;
    for (const auto& [id, p] : pointers_) {
        if (!seen.count(id)) gone.push_back(id);
    }
    for (int id : gone) {
        const auto found = pointers_.find(id);
        if (found == pointers_.end()) continue;
        const auto p = found->second;
        pointers_.erase(found);
        if (!p->ended) End(*p, id, p->lastPos, false);
    }
}

std::shared_ptr<EventSystem::Pointer> EventSystem::Begin(int id, Vec2 pos) {
    auto ptr = std::make_shared<Pointer>();
    Pointer& p = *ptr;
    p.pressPos = p.lastPos = pos;
    GameObject* hit = UiTree::Raycast(world(), pos);
    GameObject* press = PressTarget(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    p.world = hit == nullptr;
    if (press) p.press = press->handle();
    if (drag) p.drag = drag->handle();
    pointers_[id] = ptr;
    // Pressing anything but the focused field ends typing into it.
    if (InputField* f = focus_.get(); f && press != &f->gameObject()) SetFocus(nullptr);
    if (p.world) {
        worldInput_.Press(id, pos);
        return ptr;
    }
    const PointerEvent e{id, pos, {}, pos};
    Send<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    return ptr;
}

void EventSystem::Move(Pointer& p, int id, Vec2 pos, Vec2 delta) {
    if (delta == Vec2{}) return;
    p.lastPos = pos;
    if (p.world) {
        worldInput_.Drag(id, pos, delta);
        return;
    }
    GameObject* drag = p.drag.get();
    if (!drag) return;
    const PointerEvent e{id, pos, delta, p.pressPos};
    if (!p.dragging) {
        p.dragging = true;
        Send<IDragHandler>(drag, "OnBeginDrag", [&](IDragHandler& h) { h.OnBeginDrag(e); });
    }
    Send<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
    GameObject* press = p.press.get();
    if (press && press != drag && p.clickable && (pos - p.pressPos).Length() > clickSlop) {
        // The list took the gesture: the button under the finger lets go without a click.
        p.clickable = false;
        p.press = {};
        Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    }
}

void EventSystem::End(Pointer& p, int id, Vec2 pos, bool click) {
    p.ended = true;
    p.lastPos = pos;
    if (p.world) {
        worldInput_.Release(id, pos, pos - p.pressPos);
        return;
    }
    const PointerEvent e{id, pos, {}, p.pressPos};
    GameObject* press = p.press.get();
    Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    press = p.press.get();
    if (click && p.clickable && press && press->activeInHierarchy() &&
        PressTarget(UiTree::Raycast(world(), pos)) == press) {
        Send<IPointerClickHandler>(press, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (p.dragging) {
        p.dragging = false;
        Send<IDragHandler>(p.drag.get(), "OnEndDrag", [&](IDragHandler& h) { h.OnEndDrag(e); });
    }
}

}  // namespace sa
