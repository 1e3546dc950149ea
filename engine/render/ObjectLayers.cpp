/*
 * Translates between layer numbers and names through one table of 32 strings, built on first use.
 * SetName changes that shared table, so later lookups in either direction see the new name.
 */
#include "engine/render/ObjectLayers.h"

#include <array>

namespace sa {

namespace {
std::array<std::string, ObjectLayers::kCount>& Names() {
    static std::array<std::string, ObjectLayers::kCount> names = [] {
        std::array<std::string, ObjectLayers::kCount> n;
        n[0] = "Default";
        n[5] = "UI";
        n[9] = "Shot";  // the planet-picture rig
        return n;
    }();
    return names;
}
}  // namespace

int ObjectLayers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match layer 1.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& ObjectLayers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : none;
}

void ObjectLayers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace sa
