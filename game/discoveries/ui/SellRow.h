#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Image;
class Label;
}  // namespace sa

namespace game {

class PressButton;

// One line of the selling panel: the count of a type and class waiting to be sold, its unit price and
// its sell button, which stays off while there is nothing to sell or the class is being sold.
class SellRow : public sa::Component {
  public:
    std::string type = "asteroid";
    int classNumber = 0;
    sa::Handle<sa::Label> count;
    sa::Handle<sa::Label> price;
    sa::Handle<PressButton> sell;
    sa::Handle<sa::Image> picture;  // planets follow the flat-earth setting
    float refreshSeconds = 0.2f;    // listing full records parses them, so not every frame

    void Refresh();

  protected:
    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    float sinceRefresh_ = 0.f;
};

}  // namespace game
