#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/discoveries/StarEntity2.h"

namespace sa {
class Image;
}

namespace game {

class PressButton;
class TPlanetExplorator;

// One planet robots work on, in an explorer table's list: a tap makes it the table's target. The
// target's entry is tinted cyan.
class TEXpSelectorButton : public sa::Component {
  public:
    std::string tableID;
    StarEntity2 starEntity;
    sa::Handle<TPlanetExplorator> planetExplorator;
    sa::Handle<sa::Image> image;    // the entry's frame, tinted for the target
    sa::Handle<sa::Image> picture;  // the planet's picture
    sa::Handle<PressButton> button;

    std::optional<StarEntity2> GetPlanetTarget() const;
    void Refresh();
    void Choose();

  protected:
    void Start() override;

  private:
    bool listening_ = false;
};

}  // namespace game
