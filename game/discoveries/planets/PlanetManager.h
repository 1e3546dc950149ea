#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Planet classes and the picture names of the planet drawing.
class PlanetManager {
  public:
    // Class 0 (A) is the best, 3 (D) the lowest.
    class PlanetClasses {
      public:
        static constexpr int A = 0, B = 1, C = 2, D = 3;
        // "A" to "D" for 0 to 3; nothing for any other number.
        static std::optional<std::string> ClassToStr(int classN);
        // 0 to 3 for "A" to "D"; -1 for anything else.
        static int StrToClass(std::string_view className);
    };

    static constexpr const char* RES_CLOUD = "sprite_planet_cloud_{0}";
    static constexpr const char* RES_LAND = "sprite_planet_land_{0}";
    static constexpr const char* RES_BODY = "sprite_planet_body_{0}";
    static constexpr const char* classKeyPrefix = "planet_class";
};

}  // namespace game
