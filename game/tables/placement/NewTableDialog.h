#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Animator;
class Button;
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

    static NewTableDialog* Find(sa::World& world);

    void Show(Table& table, std::int32_t price);
    void Hide();

  protected:
    void Start() override;

  private:
    std::int32_t price_ = 0;
};

}  // namespace game
