/*
 * Converts class numbers 0 to 3 to the letters A to D and back, refusing everything else.
 */
#include "game/discoveries/planets/PlanetManager.h"

namespace game {

std::optional<std::string> PlanetManager::PlanetClasses::ClassToStr(int classN) {
    if (classN < A || classN > D) return std::nullopt;
    // Class 2 gives 'A' + 2, which is "C".
    return std::string(1, static_cast<char>('A' + classN));
}

int PlanetManager::PlanetClasses::StrToClass(std::string_view className) {
    if (className.size() != 1 || className[0] < 'A' || className[0] > 'D') return -1;
    return className[0] - 'A';
}

}  // namespace game
