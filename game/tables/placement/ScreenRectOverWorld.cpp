/*
 * Projects a world point through the camera and turns the result into an anchored position inside
 * the box's parent. Place does this for one box and can be called directly with any point, as
 * TSlot does for its price button; Update calls it each frame with the followed target's position
 * plus its offset.
 */
#include "game/tables/placement/ScreenRectOverWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"

namespace game {

bool ScreenRectOverWorld::Place(sa::GameObject& box, const sa::Camera& camera, const sa::Vec3& world) {
    auto* rt = box.GetComponent<sa::RectTransform>();
    if (!rt || !box.parent()) return false;
    const sa::UiFrame frame = sa::RectTransform::FrameOf(*box.parent());
    if (!frame.valid || frame.scale.x <= 0.f || frame.scale.y <= 0.f) return false;
    const sa::Vec3 p = camera.WorldToScreen(world);
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    // Screen position to parent units, counted from the corner the 0,0 anchors name: with p.x 500,
    // origin.x 100, scale.x 2 and rect.x -150, x is 400 / 2 + 150 = 350.
    rt->SetAnchoredPosition({(p.x - frame.origin.x) / frame.scale.x - frame.rect.x,
                             (p.y - frame.origin.y) / frame.scale.y - frame.rect.y});
    return true;
}

void ScreenRectOverWorld::Update(float) {
    // Looked up again only while there is none: the pair is made together and lives together.
    if (!follow_) follow_ = sa::Handle<FollowScreenInWorld>(gameObject().GetComponent<FollowScreenInWorld>());
    const FollowScreenInWorld* follow = follow_.get();
    const sa::GameObject* target = follow && follow->enabled() ? follow->target.get() : nullptr;
    if (!target || target->destroyed()) return;
    const sa::Camera* camera = sa::Camera::Main(world());
    if (!camera) return;
    Place(gameObject(), *camera, target->transform().position() + follow->offset);
}

}  // namespace game
