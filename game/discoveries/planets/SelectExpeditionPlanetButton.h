#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/discoveries/StarEntity2.h"

namespace sa {
class GameObject;
class Image;
class Label;
}  // namespace sa

namespace game {

class FeaturedPlanetList;
class PressButton;

// One featured planet in the robot expedition's chooser: a click makes it the list's pick. A planet
// robots already work on cannot be picked again and shows its mark; the pick is tinted green.
class SelectExpeditionPlanetButton : public sa::Component {
  public:
    static constexpr const char* kWarnTag = "WarnSelectPlanet";

    sa::Handle<sa::Image> icon;  // the planet's picture
    sa::Handle<PressButton> button;
    sa::Handle<sa::GameObject> okIcon;
    StarEntity2 starEntity;
    std::string key;  // "featured_planet" + class
    sa::Handle<FeaturedPlanetList> featuredPlanetList;
    sa::Handle<sa::Image> image;  // tinted by the pick
    sa::Handle<sa::Label> nameLabel;  // the planet's name and class, when the entry shows them

    void Select();
    bool IsSelected() const;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    bool listening_ = false;
};

}  // namespace game
