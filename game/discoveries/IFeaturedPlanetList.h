#pragma once
#include <string>

namespace game {

// The list of featured planets (one per class), told when the catalogue stores a new one so it can
// show what waited for it and refresh itself.
class IFeaturedPlanetList {
  public:
    virtual ~IFeaturedPlanetList() = default;
    virtual void OnFeaturedPlanet(const std::string& featuredKey) = 0;
};

}  // namespace game
