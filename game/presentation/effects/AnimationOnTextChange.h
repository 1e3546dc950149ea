#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace game {

// Pops a number label when its number rises (or on any change): it jumps to `fromScale` and settles
// back, or restarts a dialog animation instead.
class AnimationOnTextChange : public sa::Component {
  public:
    float speed = 20.f;  // scale units per second
    sa::Vec3 fromScale{1.2f, 1.2f, 1.2f};
    sa::Vec3 toScale{1.f, 1.f, 1.f};  // taken from the object when first started
    bool tryCheckTextValueIsHigher = true;
    bool useRegex = false;  // compare only the digits in the texts
    bool useDialogAnimation = false;
    sa::Handle<sa::Component> dialogAnimation;
    std::string currentText;

    bool animating() const { return animating_; }

    // The text's number (digits only with useRegex); nullopt when it holds none.
    static std::optional<long long> NumberIn(const std::string& text, bool digitsOnly);

  protected:
    void Start() override;
    void FixedUpdate(float step) override;

  private:
    std::string Text() const;
    void Animate();

    bool animating_ = false;
};

}  // namespace game
