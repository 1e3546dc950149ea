/*
 * Runs one table place through its states: locked with a price, unlocked with a blinking add sign,
 * and hidden under a table. Instantiate wires the tap and the price button, then rebuilds a stored
 * table; Start reads the unlock flag, and Update redraws whichever state canUse and hasKeyData
 * describe. Buy changes isUnlockedBool, which Update copies to canUse at the end of a frame.
 * TTableBuyButton hides the slot through DisableBecauseBought after a purchase, and
 * EnableBecauseDestroyedTable brings it back.
 */
#include "game/presentation/panels/DialogAnimation.h"
#include "game/tables/placement/TSlot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Json.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/placement/ProceduralTable.h"
#include "game/tables/placement/ScreenRectOverWorld.h"
#include "game/tables/placement/TTableBuyDialog.h"
#include "game/tables/TableKeys.h"

namespace game {

namespace {

ProceduralTable* CellOf(const sa::GameObject& slot) {
    sa::GameObject* parent = slot.parent();
    return parent ? parent->GetComponent<ProceduralTable>() : nullptr;
}

}  // namespace

// Needs tableID, slotScale and popInDelay set beforehand: the ID names the price object and
// selects the stored data, and the other two are copied into the pop-in here.
void TSlot::Instantiate() {
    if (auto* pop = gameObject().GetComponent<DialogAnimation>()) {
        // It pops when the add sign first shows, not before; switching it off leaves its own scale.
        dialogAnimation = sa::Handle<DialogAnimation>(pop);
        pop->SetEnabled(false);
        pop->realDefaultScale = sa::Vec3{slotScale, slotScale, slotScale};
        pop->delay = popInDelay;
    }
    transform().SetLocalScale(sa::Vec3{slotScale, slotScale, slotScale});
    if (auto* r = gameObject().GetComponent<sa::SpriteRenderer>())
        spriteRenderer = sa::Handle<sa::SpriteRenderer>(r);
    if (auto* button = gameObject().GetComponent<WorldButton>())
        button->onClick.AddListener([this] { OnTap(); });

    const auto places = MultiTag::FindObjectsContainingTag("TimersPlace");
    if (sa::GameObject* ui = sa::Templates::Default().Instantiate(
            world(), kPriceTemplate, places.empty() ? nullptr : places.front())) {
        ui->SetName(tableID);
        priceObject = ui->handle();
        if (sa::GameObject* buy = ui->Find("Buy")) {
            if (auto* b = buy->GetComponent<PressButton>()) {
                buyButton = sa::Handle<PressButton>(b);
                b->onClick.AddListener([this] { Buy(); });
            }
            if (sa::GameObject* text = buy->child(0))
                if (auto* l = text->GetComponent<sa::Label>()) priceText = sa::Handle<sa::Label>(l);
        }
        if (sa::GameObject* level = ui->Find("Level"))
            if (auto* l = level->GetComponent<sa::Label>()) levelText = sa::Handle<sa::Label>(l);
        // Off screen until the slot places it.
        if (auto* rt = ui->GetComponent<sa::RectTransform>()) {
            rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
            rt->SetAnchoredPosition({99999.f, 99999.f});
        }
    }
    Restore();
}

// Rebuilds the stored table from the "res" kind name in its JSON. The new table goes under the
// slot's parent, the cell, so it stays visible when the slot hides itself. Data that does not
// parse gives an empty kind name.
void TSlot::Restore() {
    hasKeyData = Player::Has(TableKeys::kData.For(tableID));
    if (!hasKeyData) return;
    const auto doc = sa::Json::Parse(Player::Get(TableKeys::kData.For(tableID)));
    const std::string res = doc ? sa::Json::GetString(*doc, "res") : std::string();
    sa::GameObject* cellObject = gameObject().parent();
    TableBehaviour* table = TableKinds::Default().Instantiate(world(), res, cellObject);
    if (!table) {
        // No known kind to rebuild: leave the slot open for a new table rather than hidden over nothing.
        hasKeyData = false;
        return;
    }
    // Only the ID and the slot link are set here. A fresh purchase in TTableBuyButton::Place also
    // writes "res" and a default place.
    table->tableID = tableID;
    table->slot = gameObject().handle();
    restored_ = table;
    if (ProceduralTable* cell = CellOf(gameObject())) cell->unlocked = true;
}

void TSlot::Start() {
    // A substring match, so each ID containing that text, such as
    // "ExtraterrestrialDepartmentTable7", drops its level requirement to 0.
    if (tableID.find(kAnyLevelDepartment) != std::string::npos) minLevel = 0;
    isUnlockedBool = canUse = Player::IsUnlocked(UnlockFlag(tableID));
    // The old value stays in the condition so that a false left by Restore, for a kind it could
    // not rebuild, is not turned back to true by the data still in the store.
    hasKeyData = hasKeyData && Player::Has(TableKeys::kData.For(tableID));
    FreeUnlock();
    if (hasKeyData) Disable();
}

// Unlocks the one free slot without payment. The flag u makes this happen once per object, though
// both Start and Update call it.
void TSlot::FreeUnlock() {
    if (u || tableID != kFreeSlot) return;
    Player::UnlockItem(UnlockFlag(kFreeSlot));
    isUnlockedBool = canUse = u = true;
}

// Draws from canUse as the previous frame left it and refreshes it last, so a slot unlocked by Buy
// gets its add sign on the Update after the one that copies isUnlockedBool.
void TSlot::Update(float dt) {
    const std::int32_t level = Player::GetLevelFromMiddleware();
    sa::SpriteRenderer* sprite = spriteRenderer.get();
    if (sprite) PlacePrice(*sprite);
    if (sa::Label* l = priceText.get()) l->SetText(Player::FormatNumber(price));
    if (PressButton* b = buyButton.get()) b->enabled = level >= minLevel;

    if (!canUse) {
        StopPopIn();
        ShowPrice(true);
        if (sa::Label* l = levelText.get()) {
            l->gameObject().SetActive(true);
            l->SetText(Translation::Translate("Lvl.") + std::to_string(minLevel));
        }
        blink_ = 0.f;
        ShowSprite(lockedSprite);
        if (sprite) sprite->color.a = 1.f;
    } else {
        if (DialogAnimation* pop = dialogAnimation.get(); pop && !pop->enabled()) {
            pop->delay = popInDelay;
            pop->SetEnabled(true);
        }
        ShowPrice(false);
        ShowSprite(addSprite);
        blink_ += dt;
        // Alpha swings between 0.30 and 1.0, about once every 1.57 seconds (2 pi / 4). The cosine
        // starts at 1, which carries on from the full alpha of the locked state.
        if (sprite) sprite->color.a = 0.65f + 0.35f * std::cos(blink_ * 4.f);
    }
    FreeUnlock();
    canUse = isUnlockedBool;
    if (hasKeyData && gameObject().activeSelf()) Disable();
}

// While the slot's sprite is out of the camera's view the button is not moved: it keeps its last
// position, or the far-off one from Instantiate if it was never placed.
void TSlot::PlacePrice(const sa::SpriteRenderer& sprite) {
    sa::GameObject* ui = priceObject.get();
    const sa::Camera* camera = sa::Camera::Main(world());
    if (ui && camera && sprite.IsVisibleFrom(*camera))
        ScreenRectOverWorld::Place(*ui, *camera, transform().position() + priceOffset);
}

void TSlot::ShowSprite(const std::string& name) {
    sa::SpriteRenderer* sprite = spriteRenderer.get();
    // Compares addresses, not text: the callers pass the members addSprite and lockedSprite, whose
    // addresses stay the same. Passing a temporary would break the check, and new text in the same
    // member is not picked up while it is the one shown.
    if (!sprite || name.empty() || shownSprite_ == &name) return;
    shownSprite_ = &name;
    sprite->SetSprite(std::string_view(name));
}

// Returns an unlocked look to the locked one. The scale is written back because a pop-in switched
// off midway may leave the slot at an intermediate size.
void TSlot::StopPopIn() {
    DialogAnimation* pop = dialogAnimation.get();
    if (!pop || !pop->enabled()) return;
    pop->SetEnabled(false);
    transform().SetLocalScale(sa::Vec3{slotScale, slotScale, slotScale});
}

void TSlot::ShowPrice(bool on) {
    if (sa::GameObject* ui = priceObject.get(); ui && ui->activeSelf() != on) ui->SetActive(on);
}

// A tap on a locked slot does nothing; unlocking goes through the price button and Buy.
void TSlot::OnTap() {
    if (!canUse) return;
    if (TTableBuyDialog* dialog = TTableBuyDialog::reference.get()) dialog->Show(*this);
}

void TSlot::Buy() {
    if (Player::GetLevel() < minLevel || isUnlockedBool) return;
    // The unlock is written in the callback given to Transaction, which ties it to the payment
    // instead of the click. The stored flag serves later runs through Start, and isUnlockedBool
    // serves this one.
    Player::Transaction(price,
                        [this] {
                            Player::UnlockItem(UnlockFlag(tableID));
                            isUnlockedBool = true;
                        },
                        {});
}

void TSlot::EnableBecauseDestroyedTable() {
    // Must be cleared before the slot is active again, or the next Update would hide it.
    // isUnlockedBool is left alone, so the player does not pay for the slot twice.
    hasKeyData = false;
    restored_ = nullptr;
    if (ProceduralTable* cell = CellOf(gameObject())) cell->unlocked = false;
    gameObject().SetActive(true);
}

void TSlot::DisableBecauseBought() {
    hasKeyData = true;
    Disable();
}

void TSlot::Disable() {
    gameObject().SetActive(false);
}

// Before Start has run, canUse does not yet hold the stored unlock flag, so the price is left as
// it is.
void TSlot::OnEnable() {
    // The price button lives on the screen canvas: it shows only while its slot is in the world.
    if (started()) ShowPrice(!canUse);
}

void TSlot::OnDisable() {
    ShowPrice(false);
}

// The price object hangs under the "TimersPlace" canvas object, not under the slot, so it has to
// be destroyed separately.
void TSlot::OnDestroy() {
    if (sa::GameObject* ui = priceObject.get()) world().Destroy(ui);
}

}  // namespace game
