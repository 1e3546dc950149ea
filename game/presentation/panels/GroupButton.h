#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/util/Color.h"

namespace game {

// One of a group of choice buttons sharing a store key: the chosen one shows its chosen colour.
class GroupButton : public sa::Component {
  public:
    std::string id;
    std::string choiceKey = "prop_choice_";
    sa::Color choosedColor = sa::Color::Hex(0x3CD6FF);
    sa::Color notChoosedColor = sa::Color::Hex(0x2E3D7A);
    bool image = true;      // tint the image on this object
    bool rawImage = false;  // tint the raw image on this object

    // Bound to the button's click.
    void Choose();
    bool chosen() const;

  protected:
    void Update(float dt) override;
};

}  // namespace game
