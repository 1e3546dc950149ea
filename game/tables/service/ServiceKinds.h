#pragma once

namespace game {

// Registers the production and service tables as table kinds with bare templates: an object carrying
// the table. The scene registers its dressed builders under the same names afterwards.
class ServiceKinds {
  public:
    static void Register();
};

}  // namespace game
