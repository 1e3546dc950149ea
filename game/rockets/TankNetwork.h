#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/rockets/TankNetworkRecord.h"

namespace game {

class RocketComponent;

// A record of tanks a part template may carry, with their summed capacity. Several on one object fold
// into the first to start. The flight does not read it; the builder's reset removes every one.
class TankNetwork : public sa::Component {
  public:
    std::string id;
    std::vector<sa::Handle<RocketComponent>> rocketComponents;

    float test() const { return record_.test(); }
    void Add(RocketComponent& r);

  protected:
    void Start() override;

  private:
    TankNetworkRecord record_;
};

}  // namespace game
