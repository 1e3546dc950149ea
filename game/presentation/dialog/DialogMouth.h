#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The speaker's mouth on the conversation box: it opens and shuts while the text types and rests
// shut when muted. It swaps the sprite of the image on its object.
class DialogMouth : public sa::Component {
  public:
    std::string openSprite = "dialog_mouth_open";
    std::string closedSprite = "dialog_mouth_closed";
    float period = 0.12f;  // seconds per open or shut

    bool muted() const { return muted_; }
    bool open() const { return open_; }
    void Mute(bool on);

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Show(bool open);
    bool muted_ = true;
    bool open_ = false;
    float count_ = 0.f;
};

}  // namespace game
