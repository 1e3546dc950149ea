/*
 * Runs the upgrade dialog of a single fixed table. Show selects a table, and from then on Update
 * redraws the texts and both upgrade rows every frame until Hide clears the selection. Drawing and
 * buying both go through Record, so a purchase changes the same data that the next redraw reads.
 * The base price is a setting of the dialog, from which SingleTableUpgrades derives the cost of
 * each level.
 */
#include "game/tables/framework/UpgradeDialog.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/util/FloatMath.h"
#include "engine/util/Random.h"
#include "engine/util/TextUtil.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/presentation/effects/SubtractMoney.h"
#include "game/tables/framework/FindingPlanetTimer.h"
#include "game/tables/framework/SingleTableStore.h"
#include "game/tables/framework/SingleTableUpgrades.h"
#include "game/tables/framework/Table.h"
#include "game/tables/upgrades/UpgradePanelNewValueAnimation.h"

namespace game {

namespace {
constexpr const char* kParticle = "UpgradeParticle";
constexpr const char* kFull = "Full";
}  // namespace

UpgradeDialog* UpgradeDialog::GetUpgradeDialog(sa::World& world) {
    return world.FindObjectOfType<UpgradeDialog>(true);
}

void UpgradeDialog::Start() {
    // A second run would add the listeners again, and one tap would then buy twice.
    if (listening_) return;
    listening_ = true;
    // The listeners hold a handle instead of this, so a tap that arrives after the dialog is gone
    // does nothing.
    sa::Handle<UpgradeDialog> self(this);
    if (PressButton* b = speedqi.button.get())
        b->onClick.AddListener([self] {
            if (UpgradeDialog* d = self.get()) d->UpgradeSpeedqi();
        });
    if (PressButton* b = revenueMultiplier.button.get())
        b->onClick.AddListener([self] {
            if (UpgradeDialog* d = self.get()) d->UpgradeRevenueMultiplier();
        });
    if (PressButton* b = closeButton.get())
        b->onClick.AddListener([self] {
            if (UpgradeDialog* d = self.get()) d->Hide();
        });
}

void UpgradeDialog::Show(Table& table) {
    // The selection comes first because Record works from it. The cached record is dropped next,
    // since it may belong to the table shown before.
    selectedTable = sa::Handle<Table>(&table);
    timerless_.reset();
    speedWasFull_ = revenueWasFull_ = false;
    if (sa::GameObject* panel = dialog.get()) {
        panel->SetActive(true);
        if (auto* animator = panel->GetComponent<sa::Animator>()) animator->SetTrigger("Open");
    }
    // Taking the full state before the first redraw means that an upgrade already complete on
    // opening does not count as just completed.
    if (const TableData* record = Record()) {
        speedWasFull_ = SingleTableUpgrades::IsSpeedFull(*record);
        revenueWasFull_ = SingleTableUpgrades::IsRevenueFull(*record);
    }
    // Both badges start hidden; the Refresh below switches on those of full rows.
    for (Row* row : {&speedqi, &revenueMultiplier})
        if (sa::GameObject* badge = row->fullBadge.get()) badge->SetActive(false);
    Refresh();
}

void UpgradeDialog::Hide() {
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->Stop();
    // Clearing the selection is what stops the redraw in Update, even if the panel object itself
    // is missing.
    selectedTable = {};
    timerless_.reset();
    if (sa::GameObject* panel = dialog.get(); panel && panel->activeSelf()) panel->SetActive(false);
}

// Gives the selected table's record, or null when no table is selected. A table with a timer
// shares the timer's own copy, so an upgrade bought here takes effect there as well; otherwise the
// dialog keeps a copy. Either is read from the store on first need and then reused. The pointer
// leads into that copy and must not be used once it has been reset, as Show, Hide and Disassemble
// do.
TableData* UpgradeDialog::Record() {
    Table* table = selectedTable.get();
    if (!table) return nullptr;
    sa::GameObject* timerObject = table->findingPlanetTimer.get();
    if (auto* timer = timerObject ? timerObject->GetComponent<FindingPlanetTimer>() : nullptr) {
        if (!timer->tableData) timer->tableData = SingleTableStore::ReadTableData(table->id, timer->type);
        return &*timer->tableData;
    }
    // Without a timer there is no type to ask for, so the record is read as a "planet".
    if (!timerless_) timerless_ = SingleTableStore::ReadTableData(table->id, "planet");
    return &*timerless_;
}

// The product is formed in 64 bits and then limited, so a large factor cannot wrap to a negative
// price.
std::int32_t UpgradeDialog::GetCorrectPrice(std::int32_t v) const {
    return sa::FloatMath::SaturateToInt32(std::int64_t{v} * price);
}

// With no table selected the plain base price is returned.
std::int32_t UpgradeDialog::GetCorrectSpeedqiPrice() {
    const TableData* record = Record();
    return record ? SingleTableUpgrades::SpeedPrice(*record, price) : price;
}

std::int32_t UpgradeDialog::GetCorrectRevenueMultiplierPrice() {
    const TableData* record = Record();
    return record ? SingleTableUpgrades::RevenuePrice(*record, price) : price;
}

// Redrawing each frame lets changes made elsewhere to the table's record show up without any
// notification.
void UpgradeDialog::Update(float) {
    if (!selectedTable) return;
    Refresh();
}

void UpgradeDialog::Refresh() {
    Table* table = selectedTable.get();
    const TableData* record = Record();
    if (!table || !record) return;
    if (sa::Label* l = titleText.get()) {
        // A type without an entry gets the general title; either one goes through translation.
        const auto name = typeNames.find(record->type);
        l->SetText(Translation::Translate(name != typeNames.end() ? name->second : std::string("Single table")));
    }
    if (sa::Label* l = iqText.get())
        l->SetText(Translation::Translate("Staff Q.I: ") + std::to_string(SingleTableStore::GetTableQI(table->id)));
    if (sa::Label* l = cycleText.get()) {
        // The cycle length is worked out from the type and the current speed level, then shown in
        // whole seconds: 7.6 appears as 8.
        const float seconds = FindingPlanetTimer::CycleLength(record->type, record->upgrades.speedqi, 60.f);
        l->SetText(sa::TextUtil::Format(Translation::Translate("One cycle every {0} s"),
                                            std::to_string(sa::FloatMath::RoundToIntClamped(seconds))));
    }
    if (sa::Label* l = revenueText.get())
        l->SetText(sa::TextUtil::Format(Translation::Translate("Discoveries worth x{0}"),
                                            fmt::format("{:.1f}", record->upgrades.revenueMultiplier)));
    RefreshQIUpgradeButton();
}

// Redraws the rows of both upgrades, not only the speed one. Each row has its own remembered full
// state, passed by reference so that ShowRow can update it.
void UpgradeDialog::RefreshQIUpgradeButton() {
    const TableData* record = Record();
    if (!record) return;
    ShowRow(speedqi, record->upgrades.speedqi, static_cast<float>(record->maxSpeedqi),
            SingleTableUpgrades::IsSpeedFull(*record), GetCorrectSpeedqiPrice(), speedWasFull_);
    ShowRow(revenueMultiplier, record->upgrades.revenueMultiplier, static_cast<float>(record->maxRevenueMultiplier),
            SingleTableUpgrades::IsRevenueFull(*record), GetCorrectRevenueMultiplierPrice(), revenueWasFull_);
}

// Draws one row and notices the moment its upgrade becomes full. The price label shows the cost
// until then and the translated word for full afterwards.
void UpgradeDialog::ShowRow(Row& row, float value, float max, bool full, std::int32_t cost, bool& wasFull) {
    if (sa::Bar* bar = row.bar.get()) {
        bar->SetMax(max);
        bar->SetValue(value);
    }
    if (sa::Label* l = row.priceLabel.get())
        l->SetText(full ? Translation::Translate(kFull) : Player::FormatNumber(cost));
    // This runs every frame, so the badge is switched only when its state differs.
    if (sa::GameObject* badge = row.fullBadge.get(); badge && badge->activeSelf() != full) badge->SetActive(full);
    // The badge pops once, as the last level is bought, not each time the dialog opens on it.
    if (full && !wasFull)
        if (sa::Animator* a = row.fullAnimation.get()) a->SetTrigger("Play");
    // Stored after the test above; set any earlier, the change would never be seen and the
    // animation would not play.
    wasFull = full;
}

// Buys one speed level for the selected table. The rows are redrawn whether or not the purchase
// went through, so the display matches the record at once.
void UpgradeDialog::UpgradeSpeedqi() {
    Table* table = selectedTable.get();
    TableData* record = Record();
    if (!table || !record) return;
    // The cost is taken before buying, because the purchase changes the record from which the
    // price is worked out.
    const std::int32_t cost = GetCorrectSpeedqiPrice();
    // BuySpeed gets the base price, not the cost above, and the effects run only if it succeeds.
    // The level is read from the record afterwards, so the animation shows the new one, without
    // decimals.
    if (SingleTableUpgrades::BuySpeed(table->id, *record, price))
        Bought(speedqi, cost, fmt::format("{}", static_cast<int>(record->upgrades.speedqi)));
    RefreshQIUpgradeButton();
}

void UpgradeDialog::UpgradeRevenueMultiplier() {
    Table* table = selectedTable.get();
    TableData* record = Record();
    if (!table || !record) return;
    // As with speed, the cost must be read before the purchase changes the record.
    const std::int32_t cost = GetCorrectRevenueMultiplierPrice();
    // The new multiplier is shown with one decimal, so 1.5 appears as "x1.5".
    if (SingleTableUpgrades::BuyRevenue(table->id, *record, price))
        Bought(revenueMultiplier, cost, fmt::format("x{:.1f}", record->upgrades.revenueMultiplier));
    RefreshQIUpgradeButton();
}

// Takes the selected table down for a fixed price. The payment comes first, and without it nothing
// changes.
void UpgradeDialog::Disassemble() {
    Table* table = selectedTable.get();
    if (!table) return;
    bool paid = false;
    // The flag is the only sign of success here; a refused payment has no callback of its own and
    // simply leaves it false.
    Player::Transaction(kDisassemblePrice, [&] { paid = true; }, {});
    if (!paid) return;
    if (SubtractMoney* subtract = SubtractMoney::GetSubtractMoney()) subtract->Subtract(kDisassemblePrice);
    // Hide clears the selection, so the steps below rely on the table pointer taken at the top.
    Hide();
    if (sa::GameObject* timerObject = table->findingPlanetTimer.get()) {
        // Dropping the timer's copy makes the next request go back to the store instead of finding
        // the deleted record.
        if (auto* timer = timerObject->GetComponent<FindingPlanetTimer>()) timer->tableData.reset();
        timerObject->SetActive(false);
    }
    SingleTableStore::DeleteTableData(table->id);
    // Still enabled, the table would unlock itself again on its next frame.
    table->isEnabled = false;
    // Comes last, so that the table is set up from its final state, with the record deleted and
    // the flag cleared.
    table->Set();
}

// Plays the effects of a completed purchase: the money spent, a burst at the row's button and the
// new value. It charges nothing through Player, so it is called only once the purchase has
// succeeded.
void UpgradeDialog::Bought(Row& row, std::int32_t cost, const std::string& newValue) {
    if (SubtractMoney* subtract = SubtractMoney::GetSubtractMoney()) subtract->Subtract(cost);
    PressButton* button = row.button.get();
    // The burst is placed on the button, so a row without one skips it and the new value animation
    // too.
    if (!button) return;
    sa::GameObject& at = button->gameObject();
    // One burst per row at a time: quick taps replace it rather than pile up.
    if (sa::GameObject* old = row.particle.get()) world().Destroy(old);
    if (sa::GameObject* p = sa::Templates::Default().Instantiate(world(), kParticle, &at, at.transform().position())) {
        // The handle is kept so that the next purchase on this row can find and remove this burst.
        row.particle = p->handle();
        // Turned half the time, so bursts do not all lean the same way.
        if (sa::Random::Default().Range(0, 2) == 1) {
            // Negating x mirrors the burst sideways and keeps its size, whatever scale the
            // template has.
            sa::Vec3 s = p->transform().localScale();
            s.x = -s.x;
            p->transform().SetLocalScale(s);
        }
        if (auto* a = p->GetComponent<sa::Animator>()) a->SetTrigger("Show");
    }
    if (UpgradePanelNewValueAnimation* n = row.newValue.get()) n->ShowNewValue(newValue);
}

}  // namespace game
