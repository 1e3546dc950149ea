#pragma once

namespace sa {
class Services;
}

namespace game {

// The services launches and the rocket stock call on; the scene binds each one or declares it absent.
class LaunchServices {
  public:
    static void Require(sa::Services& services);
};

}  // namespace game
