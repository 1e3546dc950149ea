#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/tables/framework/TableData.h"

namespace sa {
class Animator;
class Bar;
class GameObject;
class Label;
class World;
}  // namespace sa

namespace game {

class PressButton;
class Table;
class UpgradePanelNewValueAnimation;

// The upgrade dialog of the single fixed tables: the table's figures and its two upgrades, staff
// speed and revenue, each with its level bar and price button. Purchases change the record the
// table's discovery timer runs on, and store it at once.
class UpgradeDialog : public sa::Component {
  public:
    // One upgrade's widgets.
    struct Row {
        sa::Handle<PressButton> button;
        sa::Handle<sa::Label> priceLabel;
        sa::Handle<sa::Bar> bar;
        sa::Handle<sa::GameObject> fullBadge;
        sa::Handle<sa::Animator> fullAnimation;
        sa::Handle<UpgradePanelNewValueAnimation> newValue;
        sa::Handle<sa::GameObject> particle;  // the purchase burst showing
    };

    sa::Handle<sa::GameObject> dialog;  // the panel
    sa::Handle<sa::Label> titleText;    // the kind of table
    sa::Handle<sa::Label> iqText;
    sa::Handle<sa::Label> cycleText;
    sa::Handle<sa::Label> revenueText;
    sa::Handle<PressButton> closeButton;
    Row speedqi, revenueMultiplier;
    std::map<std::string, std::string> typeNames;  // English name of each kind of table
    sa::Handle<Table> selectedTable;
    std::int32_t price = 1000;  // base price of both upgrades
    static constexpr std::int32_t kDisassemblePrice = 100;

    static UpgradeDialog* GetUpgradeDialog(sa::World& world);

    void Show(Table& table);
    void Hide();
    bool IsOpen() const { return selectedTable.get() != nullptr; }

    std::int32_t GetCorrectPrice(std::int32_t v) const;
    std::int32_t GetCorrectSpeedqiPrice();
    std::int32_t GetCorrectRevenueMultiplierPrice();
    void RefreshQIUpgradeButton();
    void UpgradeSpeedqi();
    void UpgradeRevenueMultiplier();
    // Pays to take the table away: its record and upgrades go, its plus sign comes back.
    void Disassemble();

    // The record shown: the one the table's timer runs on, read (or made afresh) when it has none.
    TableData* Record();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Refresh();
    void ShowRow(Row& row, float value, float max, bool full, std::int32_t cost, bool& wasFull);
    void Bought(Row& row, std::int32_t cost, const std::string& newValue);

    bool listening_ = false;
    bool speedWasFull_ = false, revenueWasFull_ = false;
    std::optional<TableData> timerless_;  // a table without a timer keeps its record here
};

}  // namespace game
