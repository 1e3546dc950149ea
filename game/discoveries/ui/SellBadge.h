#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
class Label;
}  // namespace sa

namespace game {

// A badge on the Sell button with what the discoveries waiting to be sold would bring; hidden while
// there is nothing to sell.
class SellBadge : public sa::Component {
  public:
    sa::Handle<sa::GameObject> badge;
    sa::Handle<sa::Label> value;
    float refreshSeconds = 0.5f;

    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void Update(float dt) override;

  private:
    float sinceRefresh_ = 0.f;
};

}  // namespace game
