#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sa {

// The ordered drawing layers of sprites, back to front. A name not in the list draws on "Default".
class SortingLayers {
  public:
    static const std::vector<std::string>& Names();
    static void Set(std::vector<std::string> names);
    static void Reset();
    // Position in the list; an unknown name gives the position of "Default" (or 0 without one).
    static int IndexOf(std::string_view name);
};

}  // namespace sa
