#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Animator;
class Button;
class Image;
class GameObject;
class Label;
class World;
}  // namespace sa

namespace game {

class Table;

// The panel that buys a single fixed table: its buy button unlocks the table's id for the price shown.
class NewTableDialog : public sa::Component {
  public:
    sa::Handle<Table> targetTable;
    std::string targetTableID;
    sa::Handle<sa::GameObject> dialogObject;
    sa::Handle<sa::Animator> animator;
    sa::Handle<sa::Label> priceText;
    sa::Handle<sa::Button> buyButton, closeButton;
    sa::Handle<sa::GameObject> earnPanel;  // shown after a purchase, with the picture of the table bought
    sa::Handle<sa::Image> earnIcon;
    std::map<std::string, std::string> typeIcons;  // the picture of each type, set in the scene

    static NewTableDialog* Find(sa::World& world);

    void Show(Table& table, std::int32_t price);
    void Hide();
    // Buys a single table of `type` for the table shown: its record is written whatever the
    // outcome; paid, the table gets its timer, shows and counts.
    bool BuyTableType(const std::string& type, std::int32_t price);

  protected:
    void Start() override;

  private:
    std::int32_t price_ = 0;
};

}  // namespace game
