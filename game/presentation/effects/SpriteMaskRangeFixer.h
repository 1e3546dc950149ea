#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class SpriteMask;
class SpriteRenderer;
}  // namespace sa

namespace game {

// Gives a masked group (an asteroid and its hit mark) its own pair of drawing orders on one layer,
// so that the masks of different groups never cut into each other's sprites.
class SpriteMaskRangeFixer : public sa::Component {
  public:
    static constexpr int kIndexWrap = 1000;

    std::vector<sa::Handle<sa::SpriteRenderer>> renderers;
    std::vector<sa::Handle<sa::SpriteMask>> masks;
    std::string sortingLayerName = "Default";

    // The last order handed out; shared by every group of the game.
    static inline int index = 0;

  protected:
    void Start() override;
};

}  // namespace game
