#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Color.h"

namespace sa {
class Image;
class Label;
}  // namespace sa

namespace game {

// One button of a group of choices (the interface scale, the language): it looks chosen while `chosen`
// says it is the current one, whoever changed the setting: its image shows `chosenSprite` and its label
// `chosenTextColor`, the others `otherSprite` and `otherTextColor`.
class SettingChoice : public sa::Component {
  public:
    std::function<bool()> chosen;
    sa::Handle<sa::Image> image;  // its own object's when not set
    sa::Handle<sa::Label> label;
    std::string chosenSprite, otherSprite;
    sa::Color chosenTextColor = sa::Color::White();
    sa::Color otherTextColor = sa::Color::White();

    bool IsChosen() const { return chosen && chosen(); }

  protected:
    void Update(float dt) override;
};

}  // namespace game
