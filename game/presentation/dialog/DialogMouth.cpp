/*
 * Flips between two sprites each time the accumulated time reaches the period, as long as it is
 * not muted.
 */
#include "game/presentation/dialog/DialogMouth.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void DialogMouth::Mute(bool on) {
    // Repeated calls with the same value must not restart the count, or the mouth would stall.
    if (muted_ == on) return;
    muted_ = on;
    count_ = 0.f;
    Show(!on);
}

void DialogMouth::Start() {
    Show(false);
}

void DialogMouth::Update(float dt) {
    if (muted_) return;
    count_ += dt;
    if (count_ < period) return;
    count_ = 0.f;
    Show(!open_);
}

void DialogMouth::Show(bool open) {
    open_ = open;
    if (auto* image = gameObject().GetComponent<sa::Image>())
        image->SetSprite(open ? openSprite : closedSprite);
}

}  // namespace game
