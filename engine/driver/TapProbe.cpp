/*
 * Predicts what a tap would reach, so that a script can be refused before input is sent. At asks
 * the interface first and the world tap surface second, and Blocker compares the answer with the
 * intended target.
 */
#include "engine/driver/TapProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/WorldTap.h"

namespace sa {

namespace {

// Walks up from the hit object, so a label inside a button counts as the button, but a parent does
// not count as its child. A null object is inside nothing.
bool IsInside(const GameObject* o, const GameObject& target) {
    for (; o; o = o->parent()) {
        if (o == &target) return true;
    }
    return false;
}

}  // namespace

TapProbe::Hit TapProbe::At(World& world, Vec2 screenPos) {
    // The routing lays out before it looks, so lists and layouts are where a press would find them.
    UiTree::LayoutAll(world);
    if (GameObject* element = UiTree::Raycast(world, screenPos)) return {element, false};
    EventSystem* events = EventSystem::Get(world);
    IWorldPointer* surface = events ? events->worldInput().worldHandler() : nullptr;
    const auto* tap = dynamic_cast<const WorldTap*>(surface);
    // Without an event system, or with a handler that is not a WorldTap, the point counts as empty
    // world.
    if (!tap) return {nullptr, true};
    Collider2D* collider = tap->ColliderAtScreen(screenPos);
    return {collider ? &collider->gameObject() : nullptr, true};
}

std::optional<std::string> TapProbe::Blocker(World& world, const GameObject& target, Vec2 p) {
    // The far edges are included: on a 540-wide screen x = 540 passes and 540.5 does not.
    if (p.x < 0.f || p.y < 0.f || p.x > static_cast<float>(Screen::width()) ||
        p.y > static_cast<float>(Screen::height())) {
        return std::string("its point is off the screen");
    }
    const Hit hit = At(world, p);
    if (IsInside(hit.object, target)) return std::nullopt;
    const std::string what = hit.object ? hit.object->path() : hit.world ? "the empty world" : "nothing";
    return "the tap would hit " + what + " instead";
}

}  // namespace sa
