/*
 * Checks how Player divides values between the plain and protected halves of a PreferenceStore.
 * Ints and floats go to the plain half and are read through a cache in memory; longs, strings,
 * bools and vectors go to the protected half. Tests write on one side, through Player or straight
 * into the store, and look at the other. Restart closes and reopens the save and drops the cache,
 * which separates what reached the file from what was only remembered. Number overflow, unlock
 * flags and first-run setup are covered too.
 */
#include <limits>

#include "PlayerTestStore.h"

namespace game::test {
namespace {

class StoreRouting : public PlayerTestStore {};

TEST_F(StoreRouting, EachTypeLandsInItsStore) {
    Player::SetInt("i", 4);
    Player::SetFloat("f", 0.5f);
    Player::SetLong("l", 5'000'000'000);
    Player::SetString("s", "text");
    Player::SetBool("b", true);
    Player::SetVector3("v", {1.f, -2.f, 3.5f});

    // Reading the two halves directly goes past Player and its cache, so these checks show where a
    // value was really put.
    auto& plain = store().Plain();
    auto& prot = store().Protected();
    EXPECT_EQ(plain.GetInt("i", 0), 4);
    EXPECT_EQ(plain.GetFloat("f", 0.f), 0.5f);
    EXPECT_EQ(prot.GetLong("l", 0), 5'000'000'000);
    EXPECT_EQ(prot.GetString("s"), "text");
    EXPECT_TRUE(prot.GetBool("b", false));
    EXPECT_EQ(prot.GetVector3("v"), sa::Vec3(1.f, -2.f, 3.5f));
    for (const char* key : {"l", "s", "b", "v"}) EXPECT_FALSE(plain.HasKey(key)) << key;

    Restart();  // everything comes back from the file, not from memory
    EXPECT_EQ(Player::GetInt("i", 0), 4);
    EXPECT_EQ(Player::GetFloat("f", 0.f), 0.5f);
    EXPECT_EQ(Player::GetLong("l", 0), 5'000'000'000);
    EXPECT_EQ(Player::GetString("s", ""), "text");
    EXPECT_TRUE(Player::GetBool("b", false));
    EXPECT_EQ(Player::GetVector3("v", {}), sa::Vec3(1.f, -2.f, 3.5f));
}

TEST_F(StoreRouting, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(Player::GetLong("l", -9), -9);
    EXPECT_EQ(Player::GetString("s", "def"), "def");
    EXPECT_EQ(Player::GetVector3("v", {7.f, 8.f, 9.f}), sa::Vec3(7.f, 8.f, 9.f));
    EXPECT_EQ(Player::GetFloat("f", 2.5f), 2.5f);
    EXPECT_FALSE(Player::HasKey("l"));
}

TEST_F(StoreRouting, TheCacheKeepsTheFirstDefaultUntilTheKeyIsWritten) {
    // The first read caches its default of 5, so the 0 passed by the next read is ignored.
    EXPECT_EQ(Player::GetInt("k", 5), 5);
    EXPECT_EQ(Player::GetInt("k", 0), 5);
    EXPECT_FALSE(store().Plain().HasKey("k"));  // a read writes nothing
    Player::IncreaseInt("k", 1);                // from the cached default, not from 0
    EXPECT_EQ(Player::GetInt("k", 0), 6);
    Player::SetInt("k", 2);
    EXPECT_EQ(Player::GetInt("k", 5), 2);
    EXPECT_EQ(Player::GetInt("k", 0), 2);

    EXPECT_EQ(Player::GetFloat("g", 1.5f), 1.5f);
    EXPECT_EQ(Player::GetFloat("g", 0.f), 1.5f);

    Player::IncreaseInt("fresh", 1);
    EXPECT_EQ(store().Plain().GetInt("fresh", 0), 1);

    // The next run reads the store again.
    Restart();
    // k was written, so its 2 survives. g was only ever read, so its 1.5 lived in the cache alone
    // and the default of the new read applies.
    EXPECT_EQ(Player::GetInt("k", 0), 2);
    EXPECT_EQ(Player::GetFloat("g", 0.f), 0.f);
}

TEST_F(StoreRouting, AWriteBehindTheCacheIsNotSeenAndADeleteKeepsTheCachedValue) {
    Player::SetInt("counter", 3);
    store().Plain().SetInt("counter", 99);
    EXPECT_EQ(Player::GetInt("counter", 0), 3);
    // Removal clears the store but not the cache: HasKey turns false at once, while GetInt goes on
    // returning 3 until the restart.
    Player::RemoveKey("counter");
    EXPECT_FALSE(Player::HasKey("counter"));
    EXPECT_EQ(Player::GetInt("counter", 0), 3);
    Restart();
    EXPECT_EQ(Player::GetInt("counter", 0), 0);
}

TEST_F(StoreRouting, ReadingAKeyAsTheOtherNumberTypeIsRefused) {
    Player::SetInt("n", 1);
    // A key keeps the number type it was written with. The mismatch throws in both directions
    // instead of converting the value or falling back to the default.
    EXPECT_THROW(Player::GetFloat("n", 0.f), std::logic_error);
    Player::SetFloat("x", 1.f);
    EXPECT_THROW(Player::GetInt("x", 0), std::logic_error);
}

TEST_F(StoreRouting, PlainStringsAreSeenAndMovedToTheProtectedStore) {
    store().Plain().SetString("table_data", "{\"a\":1}");
    EXPECT_TRUE(Player::HasKey("table_data"));
    // The read itself does the move: it finds the text in the plain half, returns it, and leaves
    // it only in the protected half.
    EXPECT_EQ(Player::GetString("table_data", "{}"), "{\"a\":1}");
    EXPECT_FALSE(store().Plain().HasKey("table_data"));
    EXPECT_EQ(store().Protected().GetString("table_data"), "{\"a\":1}");

    store().Plain().SetString("both", "plain");
    Player::SetString("both", "protected");
    // Once the protected half holds the key, that value wins over a plain string written earlier.
    EXPECT_EQ(Player::GetString("both", ""), "protected");

    // Neither half may keep the key, since a plain copy left behind would be found by the next
    // read and moved over again.
    Player::RemoveKey("both");
    EXPECT_FALSE(store().Plain().HasKey("both"));
    EXPECT_FALSE(Player::HasKey("both"));
}

TEST_F(StoreRouting, IntegerIncreasesWrapAndLongIncreasesSaturate) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t start, amount;
        bool increase;
        std::int32_t result;
    };
    // Sums wrap by 2^32: max + max is 4294967294, which becomes -2, and 0 - min is 2147483648,
    // which becomes min again. Decreasing by -3 adds, so 10 gives 13.
    const Case cases[] = {
        {kMax, 1, true, kMin},  {kMax, kMax, true, -2}, {kMin, 1, false, kMax},
        {0, kMin, false, kMin}, {-5, 7, true, 2},       {10, -3, false, 13},
    };
    for (const auto& c : cases) {
        Player::SetInt("w", c.start);
        if (c.increase)
            Player::IncreaseInt("w", c.amount);
        else
            Player::DecreaseInt("w", c.amount);
        EXPECT_EQ(Player::GetInt("w", 0), c.result) << c.start << (c.increase ? " + " : " - ") << c.amount;
        // Checked next to the cached value above, so cache and store cannot drift apart unnoticed.
        EXPECT_EQ(store().Plain().GetInt("w", 0), c.result);
    }

    // Only 1 below the limit, so adding 10 would overflow; the long stops at its maximum where an
    // int would wrap.
    Player::SetLong("total", std::numeric_limits<std::int64_t>::max() - 1);
    Player::IncreaseLong("total", 10);
    EXPECT_EQ(Player::GetLong("total", 0), std::numeric_limits<std::int64_t>::max());
    // A missing float counts up from 0. Both amounts are exact in binary, so 0.75 can be compared
    // with plain equality.
    Player::IncreaseFloat("speed", 0.25f);
    Player::IncreaseFloat("speed", 0.5f);
    EXPECT_EQ(Player::GetFloat("speed", 0.f), 0.75f);
}

TEST_F(StoreRouting, UnlockFlags) {
    struct Case {
        std::int32_t stored;
        bool unlocked;
    };
    // Exactly 1 means unlocked; other numbers, such as 2 or -1, read as locked, and so does a
    // missing key.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Player::SetInt("flag", c.stored);
        EXPECT_EQ(Player::IsUnlocked("flag"), c.unlocked) << c.stored;
    }
    EXPECT_FALSE(Player::IsUnlocked("never"));

    // Bound before the unlock so the listener hears it. The reference stays valid because the
    // fixture keeps the recorder alive.
    const std::vector<std::string>& told = RecordUnlocks();
    Player::UnlockItem("GreaterXP");
    EXPECT_EQ(store().Plain().GetInt("GreaterXP", 0), 1);
    Player::LockItem("GreaterXP");
    // The default is 1 here, so reading 0 proves that locking stored a 0 and did not just remove
    // the key.
    EXPECT_EQ(store().Plain().GetInt("GreaterXP", 1), 0);
    EXPECT_FALSE(Player::IsUnlocked("GreaterXP"));
    // One entry after an unlock and a lock: only the unlock is reported.
    EXPECT_EQ(told, std::vector<std::string>{"GreaterXP"});
}

TEST_F(StoreRouting, TheBonusFlagLivesInMemoryOnly) {
    Player::UnlockItem("prop_can_do_bonus");
    EXPECT_TRUE(Player::IsUnlocked("prop_can_do_bonus"));
    EXPECT_FALSE(store().Plain().HasKey("prop_can_do_bonus"));
    // Nothing is queued either, so a later save could not write the flag.
    EXPECT_EQ(store().PendingChanges(), 0u);
    Player::LockItem("prop_can_do_bonus");
    EXPECT_FALSE(Player::IsUnlocked("prop_can_do_bonus"));
    // Unlocked again so that the restart has something to lose.
    Player::UnlockItem("prop_can_do_bonus");
    Restart();
    EXPECT_FALSE(Player::IsUnlocked("prop_can_do_bonus"));
}

TEST_F(StoreRouting, SetDataPathRecordsTheVersionAndSetsFirstRunDefaultsOnce) {
    Player::SetDataPath("1.2.3");
    EXPECT_EQ(store().Protected().GetString("prop_version"), "1.2.3");
    EXPECT_TRUE(Player::IsUnlocked("prop_setting_enable_particles"));
    // Read with a default of true, so false has to be a stored value: the mark that keeps the
    // defaults from being applied again.
    EXPECT_FALSE(store().Protected().GetBool("prop_first_time", true));

    // A player who switched the effects off keeps them off on later starts.
    Player::LockItem("prop_setting_enable_particles");
    Restart();
    Player::SetDataPath("1.2.4");
    EXPECT_EQ(Player::GetString("prop_version", ""), "1.2.4");
    EXPECT_FALSE(Player::IsUnlocked("prop_setting_enable_particles"));
}

// Uses no fixture, and so has a suite name of its own: GoogleTest does not allow TEST and TEST_F
// in one suite. The store pointer is shared static state, so it is cleared explicitly.
TEST(StoreWithoutAStore, UseBeforeSetStoreIsAnErrorNotACrash) {
    Player::SetStore(nullptr);
    EXPECT_THROW(Player::GetInt("k", 0), std::logic_error);
    EXPECT_THROW(Player::GetString("k", ""), std::logic_error);
}

}  // namespace
}  // namespace game::test
