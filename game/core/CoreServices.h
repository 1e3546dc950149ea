#pragma once

namespace sa {
class Services;
}

namespace game {

// The services the core subsystem calls on and cannot do without; the scene binds each one.
class CoreServices {
  public:
    static void Require(sa::Services& services);
};

}  // namespace game
