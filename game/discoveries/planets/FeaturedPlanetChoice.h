#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/discoveries/IFeaturedPlanetList.h"

namespace game {

// The featured planets as every list of them shows them, and the one picked: one per world, shared
// by every featured planet list (the robot launch reads the pick wherever it was made).
class FeaturedPlanetChoice final : public IFeaturedPlanetList {
  public:
    static constexpr const char* kKeyPrefix = "featured_planet";

    // The featured records stored now, class 3 first and class 0 last, each with its key.
    static std::vector<FeaturedPlanetSelection> Stored();

    void OnFeaturedPlanet(const std::string& featuredKey) override;
    std::optional<FeaturedPlanetSelection> Selected() override;

    // Picks a featured planet; an entry that no longer matches its stored record picks nothing.
    void Select(const FeaturedPlanetSelection& selection);
    void Clear() { selected_.reset(); }
    // The key picked while the pick is live ("" otherwise).
    std::string SelectedKey();

    // Raised by every new featured planet: a list that saw an older number refreshes.
    std::uint32_t generation() const { return generation_; }

  private:
    static bool IsLive(const FeaturedPlanetSelection& selection);

    std::optional<FeaturedPlanetSelection> selected_;
    std::uint32_t generation_ = 0;
};

}  // namespace game
