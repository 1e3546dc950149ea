/*
 * Cycles a sprite through a list of named frames on a timer. Here frame is the index to show next,
 * not the one on screen, and counter is the time since the last change.
 */
#include "game/presentation/effects/SpriteFramePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteFramePlayer::GoFirstSprite() {
    Show(0);
}

void SpriteFramePlayer::Show(int index) {
    if (index < 0 || index >= static_cast<int>(frames.size())) return;
    if (auto* sprite = gameObject().GetComponent<sa::SpriteRenderer>()) sprite->SetSprite(frames[index]);
}

void SpriteFramePlayer::Update(float dt) {
    if (counter >= frameDelay && !frames.empty()) {
        // Wraps after the last frame and also covers a list that was shortened meanwhile.
        if (frame < 0 || frame >= static_cast<int>(frames.size())) frame = 0;
        Show(frame);
        ++frame;
        counter = 0.f;
    }
    counter += dt;
}

}  // namespace game
