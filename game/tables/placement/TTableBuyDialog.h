#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Animator;
class GameObject;
class Image;
}  // namespace sa

namespace game {

class TSlot;
class TTableBuyButton;

// The table shop: opened on an empty unlocked slot, it remembers the slot the bought table goes on.
class TTableBuyDialog : public sa::Component {
  public:
    static inline sa::Handle<TTableBuyDialog> reference;

    sa::Handle<TSlot> slot;
    sa::Handle<sa::GameObject> dialogObject;
    sa::Handle<sa::Animator> animator;
    sa::Handle<sa::GameObject> newItemBoughtDialog;
    sa::Handle<sa::Image> newItemBoughtIcon;
    // The shop's entries: each shows only on the floors it is offered in.
    std::vector<sa::Handle<TTableBuyButton>> entries;

    void Show(TSlot& target);
    void Hide();
    // The new-item panel with the bought table's picture.
    void ShowItemBoughtDialog(const std::string& icon);

  protected:
    void Awake() override;
};

}  // namespace game
