/*
 * Keeps one process-wide ordered list of layer names and turns a name into its position, the
 * number that masks and sprites compare.
 */
#include "engine/render/SortingLayers.h"

namespace sa {

namespace {
std::vector<std::string> DefaultNames() {
    return {"Background", "Default", "Center1", "Foreground", "UI"};
}
std::vector<std::string>& Current() {
    static std::vector<std::string> names = DefaultNames();
    return names;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    return Current();
}

void SortingLayers::Set(std::vector<std::string> names) {
    Current() = std::move(names);
}

void SortingLayers::Reset() {
    Current() = DefaultNames();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Current();
    // With the default list an unknown name scans to the end and gives 1, the place of "Default".
    int fallback = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
        if (names[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

}  // namespace sa
