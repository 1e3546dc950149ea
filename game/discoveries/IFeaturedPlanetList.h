#pragma once
#include <optional>
#include <string>

#include "game/discoveries/StarEntity2.h"

namespace game {

// The planet picked in a featured planet list: the key it is stored under ("featured_planet" +
// class) and the record read from there.
struct FeaturedPlanetSelection {
    std::string key;
    StarEntity2 planet;
};

// The featured planets (one per class) and the one the player picked as the target of a robot
// expedition. The catalogue tells it when a new featured planet is stored, so the lists refresh.
class IFeaturedPlanetList {
  public:
    virtual ~IFeaturedPlanetList() = default;
    virtual void OnFeaturedPlanet(const std::string& featuredKey) = 0;
    // The live selection: nothing when none was picked or the planet picked is no longer stored
    // under its key.
    virtual std::optional<FeaturedPlanetSelection> Selected() = 0;
};

}  // namespace game
