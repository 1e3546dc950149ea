#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/tables/framework/TableUpgrade.h"

namespace sa {
class Animator;
class GameObject;
class Bar;
class Label;
}  // namespace sa

namespace game {

class PressButton;
class TableBehaviour;
class UpgradePanelNewValueAnimation;

// One line of the upgrade dialog: the upgrade's name, its level bar and the price button that buys the
// next level. The scene's entry template fills the widget links; the dialog binds the upgrade.
class UpgradeEntry : public sa::Component {
  public:
    static constexpr const char* kTemplate = "UpgradePropertie";
    static constexpr const char* kFull = "Full";
    static constexpr float kFullCheckSeconds = 0.1f;
    static constexpr int kFullXp = 10;

    sa::Handle<sa::Label> nameLabel;
    sa::Handle<sa::Bar> levelBar;
    sa::Handle<sa::Animator> fullAnimation;
    sa::Handle<PressButton> priceButton;
    sa::Handle<sa::Label> priceLabel;
    sa::Handle<UpgradePanelNewValueAnimation> newValue;

    // What the price button reads: "Full", or the next charge with the discount when it applies.
    static std::string PriceText(const TableUpgrade& upgrade);

    void Bind(TableBehaviour& table, const TableUpgrade& upgrade);
    // The price button's click.
    void Purchase();

    const TableUpgrade& upgrade() const { return upgrade_; }

  protected:
    void Update(float dt) override;

  private:
    void ShowUpgrade();

    sa::Handle<TableBehaviour> table_;
    sa::Handle<sa::GameObject> particle_;
    TableUpgrade upgrade_;
    bool watchingForFull_ = false;
    bool listening_ = false;
    float sinceCheck_ = 0.f;
};

}  // namespace game
