/*
 * Collects the scene's parts as they register and hands out a copy sorted for building.
 */
#include "scenes/main/MainSceneParts.h"

#include <algorithm>

namespace scenes {

namespace {
std::vector<MainScenePart>& Registry() {
    // A local static is created on first use, so Add works whichever file's initializers run
    // first.
    static std::vector<MainScenePart> parts;
    return parts;
}
}  // namespace

bool MainSceneParts::Add(MainScenePart part) {
    Registry().push_back(std::move(part));
    return true;
}

std::vector<MainScenePart> MainSceneParts::All() {
    auto parts = Registry();
    std::stable_sort(parts.begin(), parts.end(), [](const MainScenePart& a, const MainScenePart& b) {
        // Equal orders fall back to the name: GameAudio and Managers share kManagers, so GameAudio
        // is built first.
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    return parts;
}

}  // namespace scenes
