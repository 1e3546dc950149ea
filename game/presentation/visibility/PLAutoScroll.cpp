#include "game/presentation/visibility/PLAutoScroll.h"

#include "engine/core/Transform.h"

namespace game {

void PLAutoScroll::Update(float dt) {
    sa::Vec3 p = transform().localPosition();
    p.x += speed * dt;
    transform().SetLocalPosition(p);
}

}  // namespace game
