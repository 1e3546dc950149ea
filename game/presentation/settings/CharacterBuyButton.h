#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
class Image;
class Label;
}  // namespace sa

namespace game {

// A character's entry in the shop. The first press buys it (money, then a level or every mission), the
// next press chooses it as the mascot.
class CharacterBuyButton : public sa::Component {
  public:
    std::string id = "CharacterXXXX0";  // also its unlock flag and its asset
    sa::Handle<sa::Image> alienIcon;
    sa::Handle<sa::Label> priceText, levelText, selectedText, popularityText;
    sa::Handle<sa::GameObject> boughtDialog;
    sa::Handle<sa::Image> boughtDialogImage;
    int price = 100;
    int level = 1;
    int popularityReward = 100;
    bool unlocked = false;
    bool needCompleteAllMissions = false;
    bool useQuestionMark = false;
    std::string questioMarkIcon;
    std::string defaultSprite;  // the picture, captured when first started

    bool CanBuy() const;
    void Buy();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void OnBought();
};

}  // namespace game
