#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace sa {
class Sprite;
}

namespace game {

// Shows the flat-earth picture on its object's image (or world sprite) while that theme is on, and the
// picture the scene gave it otherwise.
class SetImageIfFlatEarthTheme : public sa::Component {
  public:
    std::string sprite;           // the flat-earth picture
    bool useUpdate = true;        // follow a theme change while running
    bool spriteRenderer = false;  // draw on the object's world sprite instead of its image
    bool play = false;            // the flat-earth picture is showing
    std::string defaultSprite;    // captured when first started

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Show(bool flat, bool force = false);

    std::shared_ptr<sa::Sprite> defaultRendererSprite_;
};

}  // namespace game
