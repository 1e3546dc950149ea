#pragma once
#include <string>
#include <vector>

namespace game {

// A record of tanks a part template may carry, with their summed capacity. The flight does not
// read it; the builder drops every one when it resets.
class TankNetworkRecord {
  public:
    struct Tank {
        int partId = 0;
        float tankCapacity = 0.f;
    };

    std::string id;

    void Add(int partId, float tankCapacity);
    // Another record on the same object folds into this one. Its members join this one's, so the
    // sum always matches the members listed.
    void Absorb(const TankNetworkRecord& other);

    float test() const { return test_; }
    const std::vector<Tank>& rocketComponents() const { return rocketComponents_; }

  private:
    std::vector<Tank> rocketComponents_;
    float test_ = 0.f;
};

}  // namespace game
