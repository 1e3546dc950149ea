#pragma once
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace game {

// Flip-book on an interface image. Without `loop` it stops on its last frame and reports the end
// (again every frameDelay seconds while it stays there).
class ImageFramePlayer : public sa::Component {
  public:
    std::vector<std::string> frames;  // sprite names
    float frameDelay = 1.f;
    bool loop = true;
    int frame = 0;
    sa::Action<> eventOnEnd;

  protected:
    void Start() override;

  private:
    sa::Routine Play();
};

}  // namespace game
