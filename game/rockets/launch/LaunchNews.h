#pragma once
#include <string>

namespace game {

// The news a launch queues: a satellite for the internet service, a robot sent to a planet (named
// by the planet's own name, never its store key).
class LaunchNews {
  public:
    static constexpr const char* kSatellite = "Space Agency {0} launches new satellite to expand internet service";
    static constexpr const char* kPlanet = "Space agency {0} makes expedition to new discovered planet {1}";

    static void Satellite();
    static void Planet(const std::string& planetName);
};

}  // namespace game
