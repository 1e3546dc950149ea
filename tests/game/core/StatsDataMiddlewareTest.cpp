/*
 * Follows statistic gains from DataMiddleware into PlayerStore, and stored values from there to
 * labels and bars through the provider components. The fixture gives each test an empty
 * PreferenceStore and a world. Tests write through PlayerStore or queue gains on the middleware,
 * then step the world by hand with Frame, since the components do their timed work there. Results
 * are read back as stored numbers, label text or bar fractions. Component fields are set after
 * AddComponent and before the first Frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "game/core/CoreKeys.h"
#include "game/core/stats/BarIntProvider.h"
#include "game/core/stats/LongProvider.h"
#include "game/core/stats/DataMiddleware.h"
#include "game/core/stats/IntProvider.h"
#include "game/core/stats/MoneyText.h"
#include "game/core/stats/NumberFormatProvider.h"
#include "game/core/stats/StringProvider.h"
#include "game/core/store/PlayerStore.h"
#include "support/TestFolder.h"

using namespace game;

namespace {

// A fresh save of its own for each test.
class StatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::FreshTestFolder("stats");
        store_ = std::make_unique<sa::PreferenceStore>(
            sa::StoreOptions{dir_ / "prefs.db", dir_ / "prefs.key", {}, true});
        // PlayerStore gets a bare pointer while the fixture keeps ownership, so the store has to
        // outlive its use there.
        PlayerStore::SetStore(store_.get());
    }
    void TearDown() override {
        // Order matters: PlayerStore lets go of the pointer before the store is destroyed, and the
        // folder is deleted only once the store that lives in it is gone.
        PlayerStore::SetStore(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    sa::PreferenceStore& store() { return *store_; }

    // As a member it is built before SetUp opens the store and destroyed after TearDown has closed
    // it, so its components are torn down with no store set.
    sa::World world;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<sa::PreferenceStore> store_;
};

TEST_F(StatsTest, ReceiversAreSharedByKeyAndCommittedOnASteadyBeat) {
    auto* stats = world.CreateObject("Stats")->AddComponent<DataMiddleware>();
    EXPECT_EQ(DataMiddleware::GetDataMiddleware(), stats);
    stats->AddDataReceiver("stats_total_asteroids");
    stats->AddDataReceiver("stats_total_stars");
    stats->AddDataReceiver("stats_total_stars");  // a second finder kind
    // The repeated key adds no second receiver: three calls leave two entries, and the stars entry
    // has id 1, its index in the list.
    ASSERT_EQ(stats->dataReceivers.size(), 2u);
    EXPECT_EQ(stats->dataReceivers[1].id, 1);
    PlayerStore::SetInt("stats_total_stars", 10);

    // The two gains add up in memory to 5. Four frames of 0.25 make exactly one second, and only
    // then does the stored 10 become 15.
    stats->IncreaseInt("stats_total_stars", 3);
    stats->IncreaseInt("stats_total_stars", 2);
    for (int i = 0; i < 3; ++i) world.Frame(0.25f);
    EXPECT_EQ(PlayerStore::GetInt("stats_total_stars", 0), 10);  // not before a second has passed
    world.Frame(0.25f);
    EXPECT_EQ(PlayerStore::GetInt("stats_total_stars", 0), 15);
    EXPECT_FALSE(store().Plain().HasKey("stats_total_asteroids"));  // nothing waiting, nothing written

    // The beat runs whether or not anything waits: a gain just after a flush waits a whole second.
    stats->IncreaseInt("stats_total_stars", 1);
    for (int i = 0; i < 3; ++i) world.Frame(0.25f);
    EXPECT_EQ(PlayerStore::GetInt("stats_total_stars", 0), 15);
    world.Frame(0.25f);
    EXPECT_EQ(PlayerStore::GetInt("stats_total_stars", 0), 16);
}

TEST_F(StatsTest, AnUnregisteredKeyIsAnErrorAndItsAmountIsLost) {
    auto* stats = world.CreateObject("Stats")->AddComponent<DataMiddleware>();
    try {
        stats->IncreaseInt("stats_total_galaxies", 4);
        // FAIL returns from the test rather than throwing an sa::Error, so the catch below cannot
        // hide a missing error.
        FAIL() << "no error raised";
    } catch (const sa::Error& e) {
        EXPECT_STREQ(e.what(), "Chave não encontrada no MiddleWare: stats_total_galaxies");
    }
    // Registering the key late does not bring the 4 back: the failed call kept nothing, so the
    // flush leaves the count at 0.
    stats->AddDataReceiver("stats_total_galaxies");
    stats->Flush();
    EXPECT_EQ(PlayerStore::GetInt("stats_total_galaxies", 0), 0);
}

TEST_F(StatsTest, WaitingAmountsWrapLikeTheStoredCounter) {
    auto* stats = world.CreateObject("Stats")->AddComponent<DataMiddleware>();
    stats->AddDataReceiver("prop_mined_cryptocurrency");
    // The waiting sum is 2147483647 + 2 = 2147483649, which is past the 32-bit range and wraps by
    // 2^32 to -2147483647. Flush writes it at once, without waiting for the beat.
    stats->IncreaseInt("prop_mined_cryptocurrency", 2147483647);
    stats->IncreaseInt("prop_mined_cryptocurrency", 2);
    stats->Flush();
    EXPECT_EQ(PlayerStore::GetInt("prop_mined_cryptocurrency", 0), -2147483647);
}

// Puts a label and a T on one new object, the label first so that it is there when T is added. The
// label comes back through the pointer argument and T as the result; both belong to the world and
// are valid until their object is destroyed.
template <typename T>
T* OnLabel(sa::World& world, sa::Label** label, const std::string& text = {}) {
    sa::GameObject* o = world.CreateObject("Label");
    *label = o->AddComponent<sa::Label>(text);
    return o->AddComponent<T>();
}

TEST_F(StatsTest, IntProviderComposesPrefixValueAndSuffix) {
    struct Case {
        std::string prefix, sufix;
        int multiplier;
        bool comma, valuation;
        const char* shown;
    };
    // The value is stored number times multiplier, so 7 with 10 gives 70. A space follows the
    // value even when the suffix is empty, as in "Lvl 7 ", but not in the comma case, which gives
    // "7,000". The {greaterValuationP} marker is replaced by bonus text, worded differently in
    // prefix and suffix, with 5% when the item is unlocked and 0% when it is locked.
    const Case cases[] = {
        {"", "tables", 10, false, false, "70 tables"},
        {"Lvl ", "", 1, false, false, "Lvl 7 "},
        {"", "", 1000, true, false, "7,000"},
        {"Price{greaterValuationP}", "", 1, false, true, "Price + <color=#00FF23>5%</color>7 "},
        {"", "{greaterValuationP}", 1, false, false,
         "7 <size=22><color=#00FF23>+ 0% </color> revenue</size>"},
    };
    PlayerStore::SetInt("prop_tables", 7);
    for (const Case& c : cases) {
        // Set either way in every case, because the store is shared by the whole loop and an
        // unlock would otherwise carry over.
        c.valuation ? PlayerStore::UnlockItem("GreaterValuation") : PlayerStore::LockItem("GreaterValuation");
        sa::Label* label = nullptr;
        auto* p = OnLabel<IntProvider>(world, &label);
        p->prefix = c.prefix;
        p->sufix = c.sufix;
        p->key = Key<std::int32_t>{"prop_tables", 0};
        p->multiplier = c.multiplier;
        p->comma = c.comma;
        world.Frame(0.1f);
        EXPECT_EQ(label->text(), c.shown) << c.prefix << "|" << c.sufix;
        world.Destroy(&p->gameObject());
    }
}

TEST_F(StatsTest, DisplaysShowStoredValuesEveryFrame) {
    sa::Label* money = nullptr;
    OnLabel<MoneyText>(world, &money);
    sa::Label* plain = nullptr;
    OnLabel<StringProvider>(world, &plain)->key = Key<std::string>{"prop_agency_name", "NONE"};
    sa::Label* hidden = nullptr;
    auto* obscured = OnLabel<StringProvider>(world, &hidden);
    obscured->key = Key<std::string>{"prop_agency_name", "NONE"};
    obscured->isObscured = true;
    sa::Label* grouped = nullptr;
    OnLabel<NumberFormatProvider>(world, &grouped, "Reward: 1000 and 25000");

    // Written after the components exist, so the texts below can only come from reads made during
    // the frames.
    PlayerStore::SetInt("prop_money", 1234567);
    PlayerStore::SetString("prop_agency_name", "StarLab1");
    // Several frames matter because the number formatter rewrites the label's own text: a second
    // pass must not alter "1,000" or "25k" any further.
    for (int i = 0; i < 3; ++i) {
        world.Frame(0.1f);
        EXPECT_EQ(money->text(), "1,234,567");
        EXPECT_EQ(plain->text(), "NONE");  // protected strings are not in the plain store
        EXPECT_EQ(hidden->text(), "StarLab1");
        EXPECT_EQ(grouped->text(), "Reward: 1,000 and 25k");  // the same on every frame
    }
}

// A statistics row: the long total in plain digits, grouped on the same label after it.
TEST_F(StatsTest, LongTotalShowsAtStartThenEveryTimerAndGroupsOnItsLabel) {
    PlayerStore::SetLong(CoreKeys::kTotalEarned.name(), 1234567);
    sa::Label* label = nullptr;
    OnLabel<LongProvider>(world, &label)->key = CoreKeys::kTotalEarned;
    // Shares the label with LongProvider, so the digits 1234567 written there end up as "1.23M".
    label->gameObject().AddComponent<NumberFormatProvider>();
    world.Frame(0.1f);
    EXPECT_EQ(label->text(), "1.23M");

    PlayerStore::SetLong(CoreKeys::kTotalEarned.name(), 5000000000LL);
    // The frames so far add up to 0.1 + 1.8 = 1.9 seconds, short of two. The 0.15 frame below
    // brings them to 2.05, far enough past the limit that float rounding does not decide the
    // result.
    for (int i = 0; i < 18; ++i) world.Frame(0.1f);
    EXPECT_EQ(label->text(), "1.23M");  // not before its two seconds
    world.Frame(0.15f);
    EXPECT_EQ(label->text(), "5000000000");  // past 32 bits: the digits as they are
}

// The maximum reads 1 when never stored, whatever its declaration's default; a zero maximum leaves
// the bar empty rather than undefined.
TEST_F(StatsTest, BarIntProviderFillsToTheCountOutOfItsWhole) {
    struct Case {
        int stored;  // the whole; -2 leaves it absent
        int count;
        float max, fraction;
    };
    // 3 of 40 fills 0.075 of the bar. An absent whole counts as 1, so counts 0 and 1 give empty
    // and full. A stored 0 stays 0 as the maximum, and the fraction is 0 instead of 3 / 0.
    const Case cases[] = {{40, 3, 40.f, 3.f / 40.f}, {-2, 0, 1.f, 0.f}, {-2, 1, 1.f, 1.f}, {0, 3, 0.f, 0.f}};
    const Key<std::int32_t> count{"stats_test_count", 0};
    // Numbers the keys so that each case has a whole of its own; with one shared key, the 40
    // stored by the first case would still be there in the cases that need it absent.
    int n = 0;
    for (const Case& c : cases) {
        // "Not known yet" by default, as the missions' size.
        const Key<std::int32_t> whole{"stats_test_whole_" + std::to_string(++n), -1};
        PlayerStore::SetInt(count.name(), c.count);
        if (c.stored != -2) PlayerStore::SetInt(whole.name(), c.stored);
        sa::GameObject* o = world.CreateObject("Bar");
        auto* bar = o->AddComponent<sa::Bar>();
        auto* fill = o->AddComponent<BarIntProvider>();
        fill->value = count;
        fill->max = whole;
        world.Frame(0.1f);
        EXPECT_FLOAT_EQ(bar->max(), c.max) << c.stored;
        EXPECT_FLOAT_EQ(bar->fraction(), c.fraction) << c.stored;
        world.Destroy(o);
    }
}

}  // namespace
