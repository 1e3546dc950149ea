#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
class Label;
class SpriteRenderer;
}  // namespace sa

namespace game {

class DialogAnimation;
class PressButton;
class TableBehaviour;

// The place for a table on a grid cell: locked with its price and level, then an add sign that opens
// the table shop, then hidden under the table bought for it.
class TSlot : public sa::Component {
  public:
    static constexpr const char* kFreeSlot = "StarExplorationTable1";
    static constexpr const char* kAnyLevelDepartment = "ExtraterrestrialDepartmentTable";
    // The price button and level label, made on the screen canvas tagged "TimersPlace".
    static constexpr const char* kPriceTemplate = "PTAddPrice";

    std::string tableID;
    std::int32_t minLevel = 0;
    std::int32_t price = 0;
    bool canUse = false;
    bool isUnlockedBool = false;
    bool hasKeyData = false;
    bool u = false;
    float slotScale = 0.27177f;
    float popInDelay = 0.f;
    std::string addSprite, lockedSprite;  // the add sign, and the slot before it is bought (empty: as drawn)
    sa::Handle<sa::SpriteRenderer> spriteRenderer;
    sa::Handle<sa::GameObject> priceObject;  // holds "Buy" (price label in its child 0) and "Level"
    sa::Handle<PressButton> buyButton;
    sa::Handle<DialogAnimation> dialogAnimation;  // the add sign's pop-in, when the slot has one
    sa::Handle<sa::Label> priceText, levelText;
    sa::Vec3 priceOffset{0.f, 0.1f, 0.f};  // world units from the slot to its price button

    static std::string UnlockFlag(const std::string& tableID) { return "TSlot_" + tableID; }

    // Set-up right after the cell names the slot: the tap, the price button, and the stored table.
    void Instantiate();
    // The price button: from the slot's level on, pays the price and unlocks the slot.
    void Buy();
    // The table on this slot was removed: the slot (and its add sign) is back and the cell is empty.
    void EnableBecauseDestroyedTable();
    // A table was placed on this slot.
    void DisableBecauseBought();
    void Disable();
    // The table the slot restored at start, if any.
    TableBehaviour* restoredTable() const { return restored_; }

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnTap();
    void FreeUnlock();
    void ShowPrice(bool on);
    void StopPopIn();
    void ShowSprite(const std::string& name);
    void PlacePrice(const sa::SpriteRenderer& sprite);
    void Restore();

    TableBehaviour* restored_ = nullptr;
    float blink_ = 0.f;
    const std::string* shownSprite_ = nullptr;
};

}  // namespace game
