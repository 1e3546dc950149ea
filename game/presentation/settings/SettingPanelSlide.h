#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/store/Key.h"

namespace sa {
class Label;
class Slider;
}  // namespace sa

namespace game {

// A slider bound to a stored value: it starts at the stored value (the declared key's default when
// none) and writes the slider's value back every frame, as a float, a whole number or a whole number's
// text. The label shows the value times
// `fakeValueMultiplier` (a 0..1 speed can read 0..10).
class SettingPanelSlide : public sa::Component {
  public:
    float maximumValue = 1.f;
    float minimumValue = 0.f;
    int fakeValueMultiplier = 1;
    sa::Handle<sa::Slider> slider;  // its own object's when not set
    sa::Handle<sa::Label> value;
    bool useFloat = true;
    bool useInt = false;
    bool useString = false;
    Key<float> setting;  // the setting's declared key; the int and text forms use its name and default
    // Decimals on the label; below zero the shortest form that reads back as the value.
    int shownDecimals = -1;

    // The label text for a slider value.
    std::string ShownText(float sliderValue) const;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    float ReadStored() const;
    Key<std::int32_t> WholeKey() const;
    Key<std::string> TextKey() const;
};

}  // namespace game
