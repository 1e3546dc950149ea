#include "game/presentation/visibility/Unparent.h"

namespace game {

void Unparent::UnparentTransform() {
    if (sa::GameObject* t = target.get()) t->SetParent(nullptr);
}

void Unparent::SwitchParent() {
    // A parent that is gone would make the target a root by accident: leave it where it is.
    sa::GameObject* t = target.get();
    sa::GameObject* p = newParent.get();
    if (t && p && !p->destroyed()) t->SetParent(p);
}

}  // namespace game
