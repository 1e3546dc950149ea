#include "engine/ui/AnimClip.h"

#include <map>

namespace sa {

float AnimClip::Sample(const std::vector<Key>& keys, float t) {
    if (keys.empty()) return 0.f;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span > 0.f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

namespace {

std::map<std::string, AnimClip> MakeBuiltins() {
    std::map<std::string, AnimClip> m;
    AnimClip open;  // panels pop in
    open.duration = 0.2f;
    open.scale = {{0.f, 0.9f}, {0.13f, 1.05f}, {0.2f, 1.f}};
    open.alpha = {{0.f, 0.f}, {0.13f, 1.f}};
    open.activateAtStart = true;
    m["Open"] = open;
    m["Show"] = open;

    AnimClip close;  // and out
    close.duration = 0.15f;
    close.scale = {{0.f, 1.f}, {0.15f, 0.9f}};
    close.alpha = {{0.f, 1.f}, {0.15f, 0.f}};
    close.deactivateAtEnd = true;
    m["Close"] = close;
    m["Hide"] = close;

    AnimClip play;  // a single pulse (a counter that just changed)
    play.duration = 0.3f;
    play.scale = {{0.f, 1.f}, {0.12f, 1.15f}, {0.3f, 1.f}};
    m["Play"] = play;

    AnimClip run;  // a short drive to the right and back into place
    run.duration = 1.2f;
    run.offsetX = {{0.f, 0.f}, {0.6f, 40.f}, {1.2f, 0.f}};
    m["Run"] = run;

    AnimClip subtract;  // a floating "-cost" that rises and fades
    subtract.duration = 0.8f;
    subtract.offsetY = {{0.f, 0.f}, {0.8f, 80.f}};
    subtract.alpha = {{0.f, 1.f}, {0.5f, 1.f}, {0.8f, 0.f}};
    m["Subtract"] = subtract;

    AnimClip closeLanguage;  // the first page leaves to the left
    closeLanguage.duration = 0.3f;
    closeLanguage.offsetX = {{0.f, 0.f}, {0.3f, -1080.f}};
    closeLanguage.alpha = {{0.f, 1.f}, {0.3f, 0.f}};
    m["CloseLanguage"] = closeLanguage;

    AnimClip openChoice;  // and the next comes in from the right
    openChoice.duration = 0.3f;
    openChoice.offsetX = {{0.f, 1080.f}, {0.3f, 0.f}};
    openChoice.alpha = {{0.f, 0.f}, {0.3f, 1.f}};
    openChoice.activateAtStart = true;
    m["OpenChoice"] = openChoice;
    return m;
}

}  // namespace

const AnimClip* AnimClip::Builtin(const std::string& name) {
    static const std::map<std::string, AnimClip> clips = MakeBuiltins();
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

}  // namespace sa
