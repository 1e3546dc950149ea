#pragma once
#include <functional>
#include <string>

#include "engine/util/Vec3.h"

namespace game {

// One page of a conversation: who speaks, what is said, and what runs around it.
struct DialogGuide {
    using PageAction = std::function<void()>;
    static constexpr sa::Vec3 kDefaultMouth{4.2f, 4.3f, 0.f};

    std::string text;                        // English; translated when shown
    std::string actor;                       // the speaker's name above the text
    float delay = 0.1f;                      // kept for callers; the box types at its own pace
    PageAction actionOnStart;                // the box moved on to this page (never for the first page)
    PageAction actionOnFinish;               // the text became complete
    PageAction actionOnSkip;                 // the player moved past the complete page
    std::string sprite;                      // speaker picture; empty keeps the one shown
    sa::Vec3 mouthPosition = kDefaultMouth;  // (0, 0, 0) leaves the mouth where it is
    bool canSkipWithTouch = true;
    bool useVoice = true;

    DialogGuide() = default;
    DialogGuide(std::string actor, std::string text, float delay, PageAction actionOnStart,
                PageAction actionOnFinish)
        : text(std::move(text)),
          actor(std::move(actor)),
          delay(delay),
          actionOnStart(std::move(actionOnStart)),
          actionOnFinish(std::move(actionOnFinish)) {}
    DialogGuide(std::string actor, std::string text, float delay, PageAction actionOnStart,
                PageAction actionOnFinish, std::string sprite, sa::Vec3 mouthPosition)
        : DialogGuide(std::move(actor), std::move(text), delay, std::move(actionOnStart),
                      std::move(actionOnFinish)) {
        this->sprite = std::move(sprite);
        this->mouthPosition = mouthPosition;
    }
};

}  // namespace game
