#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

class FeaturedPlanetChoice;
class SelectExpeditionPlanetButton;

// The featured planets (the first planet found of each class) from which the player picks the
// target of a robot expedition. It refreshes when the catalogue stores a new featured planet; the
// pick is kept through a refresh while its planet is still featured, and cleared otherwise.
class FeaturedPlanetList : public sa::Component {
  public:
    static constexpr const char* kEntryTag = "FeaturedPlanet";

    sa::Handle<SelectExpeditionPlanetButton> selectedButton;
    sa::Handle<sa::GameObject> noAvailablePlanet;
    sa::Handle<sa::GameObject> outline;
    std::string button = "SelectExpeditionPlanetButton";  // the entry's template
    sa::Handle<sa::GameObject> listParent;                // the entries' parent; this object when unset
    float counter = 0.f;

    void Refresh();
    void SelectedStar(SelectExpeditionPlanetButton& btt);
    const std::vector<sa::Handle<SelectExpeditionPlanetButton>>& entries() const { return entries_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    FeaturedPlanetChoice* Choice();
    void ShowLabels(bool shown);

    std::vector<sa::Handle<SelectExpeditionPlanetButton>> entries_;
    std::uint32_t seenGeneration_ = 0;
    bool started_ = false;
};

}  // namespace game
