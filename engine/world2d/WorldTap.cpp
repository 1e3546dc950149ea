/*
 * Turns touches into calls on the click handlers of world objects. A press is projected to a world
 * point, the front collider there picks the object, and a handle to it is kept under the touch id.
 * The release takes that handle back out for the release call, then does a fresh lookup for the
 * click. The two objects are not compared, so pressing A and letting go over B gives A the release
 * and B the click.
 */
#include "engine/world2d/WorldTap.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/IWorldClickHandler.h"
#include "engine/world2d/PhysicsSystem.h"

namespace sa {

namespace {

// Calls f on every running click handler of the object; handlers may remove each other.
template <typename F>
void Deliver(GameObject* object, const char* callback, F&& f) {
    // Handlers are collected before any is called, because a callback may add or remove components
    // and upset a loop over components(). A null object is accepted, so callers can pass on a
    // lookup that found nothing.
    if (!object) return;
    std::vector<std::pair<Handle<Component>, IWorldClickHandler*>> handlers;
    for (const auto& c : object->components()) {
        if (auto* h = dynamic_cast<IWorldClickHandler*>(c.get()))
            handlers.emplace_back(Handle<Component>(c.get()), h);
    }
    for (auto& entry : handlers) {
        Component* c = entry.first.get();
        // A named pointer, not a structured binding: not every compiler lets a lambda capture those.
        IWorldClickHandler* h = entry.second;
        // Checked just before each call: an earlier handler may have removed or disabled this one,
        // and h may be used only while its handle still resolves.
        if (!c || !c->isActiveAndEnabled() || c->gameObject().destroyed()) continue;
        object->world().Guard(c, callback, [&] { f(*h); });
    }
}

}  // namespace

void WorldTap::OnEnable() {
    if (EventSystem* events = EventSystem::Get(world())) events->SetWorldHandler(this);
}

std::optional<Vec2> WorldTap::ScreenPointOf(GameObject& object) {
    auto* collider = object.GetComponent<Collider2D>();
    if (!collider) collider = object.GetComponentInChildren<Collider2D>();
    Camera* camera = Camera::Main(object.world());
    if (!collider || !camera) return std::nullopt;
    return camera->WorldToScreen(collider->WorldCenter()).xy();
}

std::optional<Vec3> WorldTap::ToWorld(Vec2 screenPos) const {
    Camera* camera = Camera::Main(world());
    if (!camera) return std::nullopt;
    const Vec3 p = camera->ScreenToWorld({screenPos.x, screenPos.y, 0.f});
    return Vec3{p.x, p.y, 0.f};
}

GameObject* WorldTap::ObjectAt(Vec3 worldPoint) const {
    const auto hits = PhysicsSystem::Of(world()).CollidersAt(worldPoint.xy(), layerMask);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

Collider2D* WorldTap::ColliderAtScreen(Vec2 screenPos) const {
    const auto point = ToWorld(screenPos);
    if (!point) return nullptr;
    const auto hits = PhysicsSystem::Of(world()).CollidersAt(point->xy(), layerMask);
    return hits.empty() ? nullptr : hits.front();
}

void WorldTap::OnWorldPress(int touchId, Vec2 screenPos) {
    // Done before the early returns, so a press that hits nothing leaves no older object for the
    // release of the same touch.
    pressed_.erase(touchId);
    const auto point = ToWorld(screenPos);
    if (!point) return;
    lastWorldPoint_ = *point;
    GameObject* hit = ObjectAt(*point);
    if (!hit) return;
    pressed_[touchId] = hit->handle();
    Deliver(hit, "OnWorldPress", [](IWorldClickHandler& h) { h.OnWorldPress(); });
}

void WorldTap::OnWorldRelease(int touchId, Vec2 screenPos, Vec2 /*delta*/) {
    GameObject* pressed = nullptr;
    if (auto it = pressed_.find(touchId); it != pressed_.end()) {
        pressed = it->second.get();
        pressed_.erase(it);
    }
    const auto point = ToWorld(screenPos);
    if (point) lastWorldPoint_ = *point;
    // Sent even without a camera, so a pressed object still gets its release; only the click needs
    // a point.
    Deliver(pressed, "OnWorldRelease", [](IWorldClickHandler& h) { h.OnWorldRelease(); });
    if (!point) return;
    // Looked up after the release handlers ran: one of them may have moved or hidden things.
    Deliver(ObjectAt(*point), "OnWorldClick", [](IWorldClickHandler& h) { h.OnWorldClick(); });
}

}  // namespace sa
