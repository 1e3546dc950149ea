/*
 * Binds a slider to one setting that can be stored as a float, a whole number or text, all under
 * the same key name. Start resolves the slider, sets its range and loads the stored value without
 * notifying; Update then writes the slider's value back each frame. Update relies on the handle
 * Start filled in, so without a slider nothing is read or written.
 */
#include "game/presentation/settings/SettingPanelSlide.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/util/FloatText.h"
#include "game/core/store/Player.h"

namespace game {

namespace {

// Truncation that cannot overflow: out-of-range and NaN values saturate (NaN reads as 0).
int Truncate(float v) {
    if (std::isnan(v)) return 0;
    // As a float this constant rounds to 2147483648, so the test catches every value too large for
    // an int; casting one of those directly would be undefined behaviour.
    if (v >= 2147483647.f) return 2147483647;
    if (v <= -2147483648.f) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

Key<std::int32_t> SettingPanelSlide::WholeKey() const {
    return Key<std::int32_t>(setting.name(), Truncate(setting.def()));
}

Key<std::string> SettingPanelSlide::TextKey() const {
    return Key<std::string>(setting.name(), sa::FloatText::Format(setting.def()));
}

float SettingPanelSlide::ReadStored() const {
    const float defaultValue = setting.def();
    float v = defaultValue;
    if (useFloat) v = Player::Get(setting);
    // The flags are not exclusive: when several are set, the later read wins, text over int over
    // float.
    if (useInt) v = static_cast<float>(Player::Get(WholeKey()));
    if (useString) {
        const std::string text = Player::Get(TextKey());
        // A text that is not a whole number (a hand-edited save, a fractional default) reads as the
        // default rather than stopping the panel.
        if (auto parsed = sa::FloatText::ParseInt32(text)) {
            v = static_cast<float>(*parsed);
        } else {
            v = static_cast<float>(Truncate(defaultValue));
        }
    }
    return v;
}

void SettingPanelSlide::Start() {
    sa::Slider* s = slider.get();
    if (!s) s = gameObject().GetComponent<sa::Slider>();
    if (!s) return;
    slider = sa::Handle<sa::Slider>(s);
    s->SetRange(minimumValue, maximumValue);
    if (useString) s->SetWholeNumbers(true);
    s->SetValueWithoutNotify(ReadStored());
}

std::string SettingPanelSlide::ShownText(float sliderValue) const {
    const float shown = sliderValue * static_cast<float>(fakeValueMultiplier);
    if (shownDecimals >= 0) {
        // With one decimal and a multiplier of 10, a slider value of 0.437 gives 4.37, then 43.7,
        // rounds to 44 and is shown as 4.4.
        const float scale = std::pow(10.f, static_cast<float>(shownDecimals));
        return sa::FloatText::Format(std::round(shown * scale) / scale);
    }
    return sa::FloatText::Format(shown);
}

void SettingPanelSlide::Update(float) {
    sa::Slider* s = slider.get();
    if (!s) return;
    const float v = s->value();
    if (sa::Label* label = value.get()) label->SetText(ShownText(v));
    if (useFloat) Player::Set(setting, v);
    if (useInt) Player::Set(WholeKey(), Truncate(v));
    // Stored as a whole number's text so that ParseInt32 in ReadStored can read it back; 2.9 is
    // written as "2".
    if (useString) Player::Set(TextKey(), std::to_string(Truncate(v)));
}

}  // namespace game
