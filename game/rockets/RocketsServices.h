#pragma once

namespace sa {
class Services;
}

namespace game {

// The services the rocket builder calls on; the scene binds each one or declares it absent.
class RocketsServices {
  public:
    static void Require(sa::Services& services);
};

}  // namespace game
