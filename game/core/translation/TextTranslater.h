#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}

namespace game {

// Translates its label in place once the player has chosen a language other than English, then
// removes itself two seconds later (until then a text set back to English is translated again).
class TextTranslater : public sa::Component {
  public:
    static constexpr float kLifetime = 2.f;

    sa::Handle<sa::Label> text;                // its own label when not set
    sa::Handle<sa::Component> verticalLayout;  // the parent's layout group, if any (scene data)
    bool oldVerticalLayoutBool = false;
    float destroy = 0.f;  // seconds since the first translation
    bool defined = false;

  protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace game
