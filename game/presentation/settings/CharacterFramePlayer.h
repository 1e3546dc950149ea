#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Plays a character's frames on its object's image, or its world sprite when it has no image, from the
// first frame, `frameDelay` seconds each, looping.
class CharacterFramePlayer : public sa::Component {
  public:
    std::vector<std::string> frames;
    float frameDelay = 1.f / 12.f;
    size_t frame = 0;
    float counter = 0.f;

    // Puts the current frame on the picture.
    void ShowFrame();

  protected:
    void Start() override { ShowFrame(); }
    void Update(float dt) override;
};

}  // namespace game
