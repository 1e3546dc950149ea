/*
 * Steps an index through a list of sprite names by accumulated time and hands the current name to
 * whichever picture component the object has.
 */
#include "game/presentation/settings/CharacterFramePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void CharacterFramePlayer::Update(float dt) {
    if (frames.size() < 2 || !(frameDelay > 0.f)) return;
    counter += dt;
    if (counter < frameDelay) return;
    // The surplus time is dropped and a call advances one frame at most, so a long `dt` slows the
    // animation instead of skipping frames.
    counter = 0.f;
    frame = (frame + 1) % frames.size();
    ShowFrame();
}

void CharacterFramePlayer::ShowFrame() {
    if (frames.empty()) return;
    if (frame >= frames.size()) frame = 0;
    if (auto* image = gameObject().GetComponent<sa::Image>()) {
        image->SetSprite(frames[frame]);
    } else if (auto* r = gameObject().GetComponent<sa::SpriteRenderer>()) {
        r->SetSprite(std::string_view(frames[frame]));
    }
}

}  // namespace game
