#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/goals/aliens/APuzzleFragment.h"

namespace sa {
class Image;
class Label;
}  // namespace sa

namespace game {

class PressButton;

// One row of the alien message list: the message with its unlocked words decoded, its rewards, a
// button that reads it out in the conversation box and the OK button that pays it once decoded.
class APuzzlePanel : public sa::Component {
  public:
    static constexpr const char* kOkButtonName = "OkButtonDecrypt";
    static constexpr const char* kSpeakerPicture = "icon_alien_res";
    static constexpr const char* kDoneSprite = "sprite_ok";

    APuzzleFragment fragment;
    sa::Handle<PressButton> playButton, okButton;
    sa::Handle<sa::Label> text, moneyText, xpText;
    sa::Handle<sa::Image> icon;
    std::string str;  // the message as the row works on it

    // Decodes the message into the row and hooks its buttons (once per row).
    void Init();
    // The message was decoded and not paid yet: pays its rewards, marks it and counts it.
    void Complete();
    // Reads the row's text out in the conversation box.
    void Play();

    bool decoded() const { return decoded_; }
    bool IsCompleted() const;
    const std::string& shownText() const { return shown_; }

  protected:
    void Start() override;

  private:
    void ShowDone();

    bool decoded_ = false;
    bool hooked_ = false;
    std::string shown_;
};

}  // namespace game
