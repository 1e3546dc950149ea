/*
 * Drives the upgrade dialog as a player would: a finder is bought and tapped, the dialog lists its
 * upgrades, and the price, remove and telescope buttons are worked through their handlers. The
 * tests then hold what the labels and bars show against the balance, the table's data and the
 * Player keys. The dialog lives in the fixture's world and is reached through the shared
 * TUpgradeDialog::reference, so SetUp builds it once the world exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/upgrades/TUpgradeDialog.h"
#include "game/tables/upgrades/TelescopeUseButton.h"
#include "game/tables/upgrades/UpgradeEntry.h"
#include "scenes/main/UpgradeDialog.h"
#include "tests/game/tables/TableFixture.h"

using namespace game;

namespace {

class UpgradeDialogTest : public game::test::TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        Player::SetMoney(100000);
        scenes::BuildUpgradeDialog(*world);
        dialog = TUpgradeDialog::reference.get();
        economy().showWarning = [this](const std::string& text) { warnings.push_back(text); };
    }
    void TearDown() override {
        // The handler captures this fixture and must not outlive it. The pause flag is static, so
        // leaving it set would keep the dialog shut in later tests.
        economy().showWarning = {};
        Player::SIGNAL_PAUSE_UPGRADES = false;
        TableFixture::TearDown();
    }

    // An asteroid finder, started, with its dialog opened by a tap.
    TableBehaviour* OpenFinder(const std::string& id = "StarExplorationTable1") {
        TableBehaviour* table = Buy("TAsteroidFinder", id);
        if (!table) return nullptr;
        // This frame lets the table start before it is tapped; the one after the tap gives the
        // dialog time to act before a test reads its entries.
        Frames(1);
        table->OnTap();
        Frames(1);
        return table;
    }
    // The dialog's entries from top to bottom.
    std::vector<UpgradeEntry*> Entries() const {
        std::vector<UpgradeEntry*> out;
        sa::GameObject* list = dialog->layout.get();
        // A destroyed entry can still hang in the layout after the list is rebuilt, so such
        // children are passed over, as are those without an UpgradeEntry.
        for (size_t i = 0; list && i < list->childCount(); ++i)
            if (sa::GameObject* c = list->child(i); c && !c->destroyed())
                if (auto* e = c->GetComponent<UpgradeEntry>()) out.push_back(e);
        return out;
    }
    // Gives nullptr when no entry has the title. Look the entry up again after reopening the
    // dialog, because the rebuilt list holds new entries.
    UpgradeEntry* Entry(const std::string& title) const {
        for (UpgradeEntry* e : Entries())
            if (e->upgrade().title == title) return e;
        return nullptr;
    }
    static std::string Price(UpgradeEntry& e) { return e.priceLabel.get()->text(); }
    // Taps the entry's price button and gives what the balance lost.
    int Tap(UpgradeEntry& e) {
        // A result of 0 means that the purchase was refused; the tests for a full upgrade and for
        // a short balance rely on this.
        const int before = Player::GetMoney();
        e.priceButton.get()->onClick.Invoke();
        return before - Player::GetMoney();
    }

    // Belongs to the world and is read once in SetUp, so a test that called NewWorld() could not
    // go on using it.
    TUpgradeDialog* dialog = nullptr;
    // Texts the game wanted to show as warnings, in order. They tell a refusal for lack of money,
    // which warns, from one for a full upgrade, which stays silent.
    std::vector<std::string> warnings;
};

TEST_F(UpgradeDialogTest, ListsEveryUpgradeInDescendingKeyOrderAndNoOtherKey) {
    TableBehaviour* table = OpenFinder();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    std::vector<std::string> titles;
    for (UpgradeEntry* e : Entries()) titles.push_back(e->upgrade().title);
    // Energy comes before Efficiency because "n" sorts after "f". The table's data also holds
    // "res", which must not turn into an entry.
    EXPECT_EQ(titles, (std::vector<std::string>{"Energy", "Efficiency", "Double Discovery", "Bonus"}));
    const auto speed = MultiTag::FindObjectsContainingTag(TUpgradeDialog::kSpeedTag);
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed[0]->GetComponent<UpgradeEntry>(), Entry("Efficiency"));

    // Reopening rebuilds the list rather than adding to it.
    table->OnTap();
    Frames(1);
    // Entries left over from the first opening would make this 8.
    EXPECT_EQ(MultiTag::FindObjectsContainingTag(TUpgradeDialog::kEntryTag).size(), 4u);
}

TEST_F(UpgradeDialogTest, PriceLabelShowsTheNextChargeAfterEachPurchase) {
    struct Case {
        bool discount;
        std::vector<std::string> labels;  // before the first purchase, then after each
        std::vector<int> charges;
    };
    // There is one label more than there are charges, since the last price is shown but not paid.
    // The discounted 396 comes from 208: 416 less 5 percent is 395.2, rounded up.
    const Case cases[] = {{false, {"60", "120", "240", "480"}, {60, 120, 240}},
                          {true, {"57", "109", "208", "396"}, {57, 109, 208}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount ? "with Upgrade5Off" : "full price");
        if (c.discount)
            Player::UnlockItem("Upgrade5Off");
        else
            Player::LockItem("Upgrade5Off");
        // The flag is set before the dialog opens, so the first label already has to show the
        // discount. Both cases share one world and store, and separate ids let each table begin at
        // level 1.
        ASSERT_NE(OpenFinder(c.discount ? "Discounted" : "FullPrice"), nullptr);
        UpgradeEntry* bonus = Entry("Bonus");
        ASSERT_NE(bonus, nullptr);
        std::vector<std::string> labels{Price(*bonus)};
        std::vector<int> charges;
        for (int i = 0; i < 3; ++i) {
            charges.push_back(Tap(*bonus));
            labels.push_back(Price(*bonus));
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(charges, c.charges);
        EXPECT_EQ(bonus->levelBar.get()->value(), 4.f);
    }
}

TEST_F(UpgradeDialogTest, LastLevelShowsFullPlaysItsBadgeAndRewardsOnce) {
    TableBehaviour* table = OpenFinder();
    ASSERT_NE(table, nullptr);
    UpgradeEntry* efficiency = Entry("Efficiency");
    ASSERT_NE(efficiency, nullptr);
    // The loop below stops one level short, so that the next tap is the one that fills the
    // upgrade: with a maximum of 5 it stops at 4. It ends only if the taps succeed, which the
    // money from SetUp pays for.
    const int max = efficiency->upgrade().max;
    while (efficiency->upgrade().value < max - 1) Tap(*efficiency);
    // A high level, so no level-up hands experience on; the table finds nothing this soon.
    Player::SetLevel(30);
    // Read just before the last tap, so experience from anything earlier stays out of the
    // difference.
    const int xp = Player::GetInt("stats_total_xp", 0);
    EXPECT_GT(Tap(*efficiency), 0);
    EXPECT_EQ(table->GetUpgradeValueOnly("Efficiency"), max);
    EXPECT_EQ(Price(*efficiency), "Full");
    Frames(1);  // a quarter second: the watch has seen the level
    EXPECT_TRUE(efficiency->fullAnimation.get()->playing());
    EXPECT_EQ(Player::GetInt("stats_total_xp", 0) - xp, 10);

    // Full is not sold again, and no more experience comes of it.
    EXPECT_EQ(Tap(*efficiency), 0);
    // Four frames are one second of game time, enough for the quarter-second watch to give a
    // second reward if it wrongly did so.
    Frames(4);
    EXPECT_EQ(Price(*efficiency), "Full");
    EXPECT_EQ(Player::GetInt("stats_total_xp", 0) - xp, 10);
    EXPECT_TRUE(warnings.empty());

    // A full upgrade opens as full, without the badge or the experience again.
    table->OnTap();
    Frames(2);
    EXPECT_EQ(Price(*Entry("Efficiency")), "Full");
    EXPECT_EQ(Player::GetInt("stats_total_xp", 0) - xp, 10);
}

TEST_F(UpgradeDialogTest, PurchaseWithoutMoneyWarnsAndKeepsLevelAndPrice) {
    TableBehaviour* table = OpenFinder();
    ASSERT_NE(table, nullptr);
    UpgradeEntry* bonus = Entry("Bonus");
    ASSERT_NE(bonus, nullptr);
    const int level = bonus->upgrade().value;
    // One less than the 60 that the first purchase costs.
    Player::SetMoney(59);
    EXPECT_EQ(Tap(*bonus), 0);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(table->GetUpgradeValueOnly("Bonus"), level);
    EXPECT_EQ(bonus->levelBar.get()->value(), static_cast<float>(level));
    EXPECT_EQ(Price(*bonus), "60");
}

TEST_F(UpgradeDialogTest, PausedUpgradesKeepTheDialogShut) {
    Player::SIGNAL_PAUSE_UPGRADES = true;
    // The pause holds back the dialog, not the table: the finder is still made and tapped.
    ASSERT_NE(OpenFinder(), nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->dialogChild.get()->activeSelf());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(UpgradeDialogTest, RemoveRefundsTwoHundredAndForgetsTheTable) {
    // Nothing shown: the remove button does nothing at all.
    const int money = Player::GetMoney();
    dialog->Remove();
    EXPECT_EQ(Player::GetMoney(), money);

    // The fixture's Buy() does not itself write the table count or the table list, so both are put
    // there for Remove() to take away.
    Player::SetInt("stats_total_tables", 1);
    Player::AddToPrefStringArray("prop_table_list", "StarExplorationTable1");
    TableBehaviour* table = OpenFinder();
    ASSERT_NE(table, nullptr);
    // Without this save the later check that the data key is gone could pass for a key that never
    // existed.
    table->AutoSaveData();
    ASSERT_TRUE(Player::HasKey(table->DataKey()));
    // Remove() destroys the table, which would leave the raw pointer dangling; the handle gives
    // nullptr instead and can still be asked.
    sa::Handle<TableBehaviour> handle(table);
    dialog->Remove();
    Frames(2);
    EXPECT_EQ(Player::GetMoney(), money + 200);
    EXPECT_EQ(Player::GetInt("stats_total_tables", 0), 0);
    EXPECT_FALSE(Player::HasKey("StarExplorationTable1_data"));
    EXPECT_TRUE(Player::GetPrefStringArray("prop_table_list").empty());
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(UpgradeDialogTest, TelescopesSetTheClassOnlyOnceOwned) {
    TableBehaviour* table = OpenFinder();
    ASSERT_NE(table, nullptr);
    std::vector<TelescopeUseButton*> telescopes;
    for (TelescopeUseButton* t : world->FindObjectsOfType<TelescopeUseButton>()) telescopes.push_back(t);
    ASSERT_EQ(telescopes.size(), 4u);
    TelescopeUseButton* best = nullptr;
    for (TelescopeUseButton* t : telescopes)
        if (t->starClass == 0) best = t;
    ASSERT_NE(best, nullptr);

    // This telescope is not owned yet, so using it must leave the class at "3".
    best->Use();
    EXPECT_EQ(table->GetParamFromDataAsString("class"), "3");
    EXPECT_FALSE(best->button.get()->interactable());

    Player::UnlockItem(best->telescopeID);
    best->Use();
    EXPECT_EQ(table->GetParamFromDataAsString("class"), "0");
    for (TelescopeUseButton* t : telescopes) {
        // Full green with no blue marks the telescope in use. Comparing against inUse checks both
        // sides: the chosen one has the colour and the other three do not.
        const bool inUse = t == best;
        EXPECT_EQ(t->image.get()->color().g == 1.f && t->image.get()->color().b == 0.f, inUse)
            << t->telescopeID;
    }
}

}  // namespace
