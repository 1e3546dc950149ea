/*
 * Finds an object by tag and keeps this transform over its projected screen position. Start makes
 * the first search, and Update searches again whenever the target is missing or destroyed. A
 * target that is merely hidden is kept, so the search does not move on to another object with the
 * same tag.
 */
#include "game/presentation/visibility/FollowScreenInWorldWithTag.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/Motion.h"

namespace game {

void FollowScreenInWorldWithTag::Start() {
    FindTarget();
}

void FollowScreenInWorldWithTag::FindTarget() {
    const auto found = useAwakeMMCache ? MultiTag::FindObjectsContainingTagFromAwakeCache(tag)
                                       : MultiTag::FindObjectsContainingTag(tag);
    // An empty result leaves `target` as it was, which is why Update tests it again after
    // searching.
    if (!found.empty()) target = found.front()->handle();
}

void FollowScreenInWorldWithTag::Update(float dt) {
    sa::GameObject* t = target.get();
    if (!t || t->destroyed()) {
        // Also after the target went away: follow the next object given the tag.
        FindTarget();
        t = target.get();
        if (!t || t->destroyed()) return;
    }
    if (!t->activeInHierarchy()) {
        transform().SetPosition(goToIfDisabled);
        return;
    }
    const sa::Camera* camera = sa::Camera::Main(world());
    if (!camera) return;
    const float w = float(sa::Screen::width());
    const float h = float(sa::Screen::height());
    // This path clamps to the screen whatever `clampScreen` says, and does not add `offset`.
    if (immediate) {
        transform().SetPosition(
            Motion::ClampToScreen(camera->WorldToScreen(t->transform().position()), w, h));
        return;
    }
    const sa::Vec3 p = camera->WorldToScreen(t->transform().position() + sa::Vec3{offset.x, offset.y, 0.f});
    sa::Vec3 next = Motion::Lerp(transform().position(), {p.x, p.y, 0.f}, 8.f * dt);
    if (clampScreen) next = Motion::ClampToScreen(next, w, h);
    next.z = 0.f;
    transform().SetPosition(next);
}

}  // namespace game
