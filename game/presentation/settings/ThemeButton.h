#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Button;
class GameObject;
class Image;
}  // namespace sa

namespace game {

// One card of the theme choice. A tap fades to black; while the screen is black the theme changes,
// `earthsettingPanel` closes and, a tick later, `logoScreen` opens. The card of the current theme
// wears the accent outline.
class ThemeButton : public sa::Component {
  public:
    static constexpr const char* kPlanet = "Planet";
    static constexpr const char* kFlatEarth = "Flat Earth";
    static constexpr const char* kFlatEarthKey = "prop_setting_flat_earth";

    std::string themeName = kPlanet;
    sa::Handle<sa::Button> button;  // its own object's when not set
    sa::Handle<sa::Image> outline;
    sa::Handle<sa::GameObject> earthsettingPanel;
    sa::Handle<sa::GameObject> logoScreen;
    sa::Handle<sa::Component> imageBlink;  // the outline's blinking, switched off on other cards
    bool pressed = false;

    static inline std::string theme = kPlanet;

    static bool IsFlatEarth();
    // Sets the static theme and the stored flag.
    static void Apply(const std::string& themeName);

    void Click();

  protected:
    void Start() override;
    // A card shown again (its panel reopened) takes a tap again.
    void OnEnable() override { pressed = false; }
    void Update(float dt) override;
};

}  // namespace game
