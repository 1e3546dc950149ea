/*
 * Passes each world touch to the handler and then to the listeners, at most once per object.
 * Press, Drag and Release share Deliver, which copies the references first and resolves each one
 * just before its call. Component targets are held weakly, so a destroyed, inactive or disabled
 * one is skipped.
 */
#include "engine/ui/WorldInput.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace sa {

WorldInput::Ref WorldInput::Ref::Of(IWorldPointer* p) {
    Ref r;
    r.ptr = p;
    if (auto* c = dynamic_cast<Component*>(p)) {
        r.owner = c->weak_from_this();
        r.isComponent = true;
    }
    return r;
}

IWorldPointer* WorldInput::Ref::get() const {
    if (!ptr) return nullptr;
    // Nothing tracks the life of a target that is not a component, so it must be removed before it
    // is destroyed.
    if (!isComponent) return ptr;
    const auto alive = owner.lock();
    return alive && alive->isActiveAndEnabled() ? ptr : nullptr;
}

void WorldInput::AddListener(IWorldPointer* listener) {
    if (!listener) return;
    // Adding a listener again keeps one entry and moves it to the end.
    RemoveListener(listener);
    listeners_.push_back(Ref::Of(listener));
}

void WorldInput::RemoveListener(IWorldPointer* listener) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const Ref& r) {
                                        return r.ptr == listener || (r.isComponent && r.owner.expired());
                                    }),
                     listeners_.end());
}

template <typename F>
void WorldInput::Deliver(F&& f) const {
    // A snapshot of references, each checked as it is reached: one handler may destroy another.
    std::vector<Ref> refs;
    refs.push_back(handler_);
    refs.insert(refs.end(), listeners_.begin(), listeners_.end());
    std::vector<IWorldPointer*> done;
    for (const auto& r : refs) {
        IWorldPointer* p = r.get();
        // A handler that is also a listener gets the event once, in the handler's place.
        if (!p || std::find(done.begin(), done.end(), p) != done.end()) continue;
        done.push_back(p);
        f(*p);
    }
}

void WorldInput::Press(int touchId, Vec2 pos) {
    Deliver([&](IWorldPointer& t) { t.OnWorldPress(touchId, pos); });
}

void WorldInput::Drag(int touchId, Vec2 pos, Vec2 delta) {
    Deliver([&](IWorldPointer& t) { t.OnWorldDrag(touchId, pos, delta); });
}

void WorldInput::Release(int touchId, Vec2 pos, Vec2 totalDelta) {
    Deliver([&](IWorldPointer& t) { t.OnWorldRelease(touchId, pos, totalDelta); });
}

}  // namespace sa
