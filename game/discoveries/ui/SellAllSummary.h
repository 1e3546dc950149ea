#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}  // namespace sa

namespace game {

class PressButton;

// The foot of the selling panel: what everything waiting would sell for, the button that sells it all
// (off when there is nothing), and the ore stock with its own button.
class SellAllSummary : public sa::Component {
  public:
    sa::Handle<sa::Label> total;
    sa::Handle<PressButton> sellAll;
    sa::Handle<sa::Label> oreCount;
    sa::Handle<sa::Label> oreValue;
    sa::Handle<PressButton> sellOres;
    float refreshSeconds = 0.2f;

    void Refresh();

  protected:
    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    float sinceRefresh_ = 0.f;
};

}  // namespace game
