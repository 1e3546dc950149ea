#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Flip-book on a world sprite: shows its frames in turn, one every frameDelay seconds, over and over.
class SpriteFramePlayer : public sa::Component {
  public:
    std::vector<std::string> frames;  // sprite names
    float frameDelay = 1.f;
    int frame = 0;
    float counter = 0.f;

    void GoFirstSprite();

  protected:
    void Update(float dt) override;

  private:
    void Show(int index);
};

}  // namespace game
