#pragma once
#include <functional>

namespace game {

// What departments ask of systems that connect themselves at start-up: the welcome conversation on
// entering the first department, and closing an open corporation dialog when the player tries to
// leave the map. Empty until those systems fill them.
struct DepartmentLinks {
    static inline std::function<void()> welcome;
    static inline std::function<void()> hideCurrentCorporation;
};

}  // namespace game
