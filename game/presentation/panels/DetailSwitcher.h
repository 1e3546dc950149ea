#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Image;
}

namespace game {

// The detail view button: hides or shows the world's details (labels, bubbles, decorations) for
// every ActionOnDetailSwitch. Not stored: each start of the game shows details.
class DetailSwitcher : public sa::Component {
  public:
    static constexpr float kViewAlpha = 178.f / 255.f;

    static inline bool VIEW = true;

    sa::Handle<sa::Image> image;           // the button's image
    std::string view;                      // sprite while details are shown
    std::string notView;                   // sprite while they are hidden
    sa::Handle<sa::Component> imageBlink;  // blinks the button while details are hidden

    // Bound to the detail button.
    void Switch();
};

}  // namespace game
