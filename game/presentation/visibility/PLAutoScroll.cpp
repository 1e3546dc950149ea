#include "game/presentation/visibility/PLAutoScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PLAutoScroll::Update(float dt) {
    // An interface element stands where its anchored position puts it, so that is its local x.
    if (auto* rt = gameObject().GetComponent<sa::RectTransform>()) {
        sa::Vec2 p = rt->anchoredPosition();
        p.x += speed * dt;
        rt->SetAnchoredPosition(p);
        return;
    }
    sa::Vec3 p = transform().localPosition();
    p.x += speed * dt;
    transform().SetLocalPosition(p);
}

}  // namespace game
