/*
 * Fills one row of the upgrade dialog, sells the next level and marks the moment the upgrade
 * becomes full. Bind keeps a handle to the table and a copy of the upgrade; the widgets and the
 * full check read that copy, so Purchase has to refresh it from the table before redrawing. Update
 * polls the copy and gives the reward at most once after each Bind.
 */
#include "game/tables/upgrades/UpgradeEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "game/tables/upgrades/UpgradePanelNewValueAnimation.h"

namespace game {

namespace {
constexpr const char* kParticle = "UpgradeParticle";
}  // namespace

std::string UpgradeEntry::PriceText(const TableUpgrade& upgrade) {
    // Tested first, so a full upgrade reads "Full" even when it has no price.
    if (TableUpgradePurchase::IsFull(upgrade)) return Translation::Translate(kFull);
    if (!upgrade.priced) return "-";
    return Player::FormatNumber(TableUpgradePurchase::Cost(upgrade));
}

void UpgradeEntry::Bind(TableBehaviour& table, const TableUpgrade& upgrade) {
    table_ = sa::Handle<TableBehaviour>(&table);
    upgrade_ = upgrade;
    if (sa::Label* l = nameLabel.get()) l->SetText(Translation::Translate(upgrade_.title));
    ShowUpgrade();
    // An upgrade that is already full when bound is not watched, so showing it again neither plays
    // the animation nor grants the XP.
    watchingForFull_ = !TableUpgradePurchase::IsFull(upgrade_);
    sinceCheck_ = 0.f;
    PressButton* button = priceButton.get();
    // The listener reads the entry's current state, so one serves every later Bind; a second one
    // would buy twice per click.
    if (button && !listening_) {
        listening_ = true;
        sa::Handle<UpgradeEntry> self(this);
        button->onClick.AddListener([self] {
            if (UpgradeEntry* e = self.get()) e->Purchase();
        });
    }
}

void UpgradeEntry::Purchase() {
    TableBehaviour* table = table_.get();
    if (!table) return;
    // The table's own record, not the copy taken when the list was built: another entry or the
    // tutorial may have bought since.
    const std::string title = upgrade_.title;
    upgrade_ = table->GetUpgrade(title);
    // The callback holds a handle instead of this, and does nothing if the entry or its table is
    // gone when it runs.
    sa::Handle<UpgradeEntry> self(this);
    TableUpgradePurchase::Buy(*table, title, [self, title] {
        UpgradeEntry* e = self.get();
        TableBehaviour* t = e ? e->table_.get() : nullptr;
        if (!t) return;
        e->upgrade_ = t->GetUpgrade(title);
        if (PressButton* b = e->priceButton.get()) {
            sa::GameObject& at = b->gameObject();
            // One burst per entry at a time: quick taps replace it rather than pile up.
            if (sa::GameObject* old = e->particle_.get()) e->world().Destroy(old);
            if (sa::GameObject* p = sa::Templates::Default().Instantiate(e->world(), kParticle, &at,
                                                                         at.transform().position())) {
                e->particle_ = p->handle();
                // Turned half the time, so bursts do not all lean the same way.
                if (sa::Random::Default().Range(0, 2) == 1) {
                    sa::Vec3 s = p->transform().localScale();
                    s.x = -s.x;
                    p->transform().SetLocalScale(s);
                }
                if (auto* a = p->GetComponent<sa::Animator>()) a->SetTrigger("Show");
            }
        }
        if (UpgradePanelNewValueAnimation* n = e->newValue.get())
            n->ShowNewValue(std::to_string(e->upgrade_.value));
    });
    // Read again whether or not the purchase went through, so the row shows the table's present
    // record.
    if (TableBehaviour* t = table_.get()) upgrade_ = t->GetUpgrade(title);
    ShowUpgrade();
}

void UpgradeEntry::ShowUpgrade() {
    if (sa::Bar* bar = levelBar.get()) {
        bar->SetMax(static_cast<float>(upgrade_.max));
        bar->SetValue(static_cast<float>(upgrade_.value));
    }
    // The next charge as the purchase will take it, discount included.
    if (sa::Label* l = priceLabel.get()) l->SetText(PriceText(upgrade_));
}

// Frame times add up until kFullCheckSeconds is reached: at 0.016 s a frame, the seventh frame
// makes 0.112 and runs the check. The flag is cleared before the reward, which ends the polling.
void UpgradeEntry::Update(float dt) {
    if (!watchingForFull_) return;
    sinceCheck_ += dt;
    if (sinceCheck_ < kFullCheckSeconds) return;
    sinceCheck_ = 0.f;
    if (!TableUpgradePurchase::IsFull(upgrade_)) return;
    watchingForFull_ = false;
    if (sa::Label* l = priceLabel.get()) l->SetText(Translation::Translate(kFull));
    if (sa::Animator* a = fullAnimation.get()) a->SetTrigger("Play");
    Player::AddtXP(kFullXp, gameObject().transform().position(), true, true);
}

}  // namespace game
