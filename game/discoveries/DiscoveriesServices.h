#pragma once

namespace sa {
class Services;
}

namespace game {

// The services the discoveries subsystem calls on; the scene binds each one or declares it absent.
class DiscoveriesServices {
  public:
    static void Require(sa::Services& services);
};

}  // namespace game
