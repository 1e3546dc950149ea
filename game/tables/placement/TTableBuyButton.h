#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Button;
class Label;
}  // namespace sa

namespace game {

class ObjectShake;
class OreIndicatorPanel;
class PressButton;
class TableBehaviour;
class TTableBuyDialog;

// One kind of table in the shop: from its level on, pays money (and ores) and places the table on the
// shop's slot.
class TTableBuyButton : public sa::Component {
  public:
    sa::Handle<sa::Button> button;
    sa::Handle<PressButton> pressButton;
    bool useKitButton = false;
    std::int32_t price = 0;
    std::int32_t level = 1;
    std::string tableRes;   // the kind of table, stored as its "res"
    std::string tableIcon;  // its picture in the new-item panel
    sa::Handle<TTableBuyDialog> tableBuyDialog;
    sa::Handle<sa::Label> priceText;
    sa::Handle<ObjectShake> padlock;
    std::vector<sa::Handle<OreIndicatorPanel>> neededOres;
    bool freeOre = false;
    // The floors (root object names, "AccountingDepartment") whose shop offers this kind; empty: all.
    std::vector<std::string> departments;
    bool OfferedIn(const std::string& department) const;
    bool canBuy = false;

    // The entry's click.
    void Click();
    bool HasEnoughOre() const;
    void SpellOres();
    // The table placed by the last purchase.
    TableBehaviour* placedTable() const { return placed_; }

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Place();
    void Refresh();

    TableBehaviour* placed_ = nullptr;
};

}  // namespace game
