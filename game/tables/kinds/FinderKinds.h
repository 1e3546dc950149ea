#pragma once

namespace game {

// Registers the three finder tables as table kinds ("TAsteroidFinder", "TPlanetFinder",
// "TGalaxyFinder") with bare templates: an object carrying the table. A scene that dresses the
// tables (sprite, tap, employees) registers its own builders under the same names afterwards.
class FinderKinds {
  public:
    static void Register();
};

}  // namespace game
