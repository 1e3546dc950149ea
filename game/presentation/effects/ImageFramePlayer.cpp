/*
 * Steps through sprite names in a routine begun by Start; frame is the index to show next, not the
 * one on screen.
 */
#include "game/presentation/effects/ImageFramePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void ImageFramePlayer::Start() {
    StartRoutine(Play());
}

sa::Routine ImageFramePlayer::Play() {
    while (true) {
        co_await sa::WaitSeconds{frameDelay};
        if (frame >= static_cast<int>(frames.size())) {
            // An empty list reports the end even with loop set, so frames[0] is not read.
            if (!loop || frames.empty()) {
                eventOnEnd.Invoke();
                continue;
            }
            frame = 0;
        }
        if (auto* image = gameObject().GetComponent<sa::Image>()) image->SetSprite(frames[frame]);
        ++frame;
    }
}

}  // namespace game
