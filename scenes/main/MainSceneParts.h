#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sa {
class World;
}

namespace scenes {

// The main scene is assembled from parts, each in its own file, registered at start-up:
//   const bool kSellingPanel = MainSceneParts::Add({"SellingPanel", 120, BuildSellingPanel});
// Parts build in order (lower first): the world and managers first, overlays later.
struct MainScenePart {
    std::string name;
    int order = 0;
    std::function<void(sa::World&)> build;
};

class MainSceneParts {
public:
    static bool Add(MainScenePart part);
    // Sorted by order, then name.
    static std::vector<MainScenePart> All();
};

// Orders of the parts every screen relates to.
namespace order {
inline constexpr int kManagers = 0;
inline constexpr int kWorld = 10;       // the agency map and what lives in the world
inline constexpr int kHud = 100;        // the balances bar
inline constexpr int kPanels = 200;     // screens and panels opened from the HUD
inline constexpr int kPopups = 500;     // warnings, level-up, errors
inline constexpr int kDialog = 600;     // the conversation box
inline constexpr int kBeginScreen = 800;
inline constexpr int kBlackScreen = 1000;
}  // namespace order

}  // namespace scenes
