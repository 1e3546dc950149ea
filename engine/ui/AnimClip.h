#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sa {

// A short authored tween: keyed curves (linear between keys, held before the first and after the
// last) over uniform scale, alpha (through a CanvasGroup) and a position offset from where the
// object rests, plus timed calls. Empty curves leave that property alone.
struct AnimClip {
    struct Key {
        float time;
        float value;
    };
    struct Event {
        float time;
        std::function<void()> call;
    };

    float duration = 0.f;
    std::vector<Key> scale;
    std::vector<Key> alpha;
    std::vector<Key> offsetX;
    std::vector<Key> offsetY;
    std::vector<Event> events;
    bool activateAtStart = false;  // switch the object on when the clip starts
    bool deactivateAtEnd = false;  // and off when it ends
    bool loop = false;
    // With calm motion its moves land at once (and its calls come at once): for a slide that only
    // carries something out of the way.
    bool settleWhenCalm = false;

    static float Sample(const std::vector<Key>& keys, float t);
    // The clips the game's screens name: Open/Show, Close/Hide, Play, Run, Subtract, CloseLanguage,
    // OpenChoice. Null for other names.
    static const AnimClip* Builtin(const std::string& name);
};

}  // namespace sa
