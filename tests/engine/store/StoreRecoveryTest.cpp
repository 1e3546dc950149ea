/*
 * Drives a preference store over files spoiled behind its back: altered rows, a damaged key file,
 * unusable databases and a path that cannot be created. Where a test needs saved values, it writes
 * them through a store that goes out of scope before the disk is touched, then opens another on
 * the same paths. The values that store returns, the lines it logs and the files left in the test
 * folder are checked together.
 */
#include <functional>

#include "StoreTestUtil.h"

namespace sa::storetest {
namespace {

using Store = PreferenceStore;

TEST_F(StoreTest, TamperedProtectedValueReadsAbsentWithOneLogLine) {
    {
        Store s(Options());
        s.Protected().SetLong("prop_bank", 500);
        s.Protected().SetString("prop_name", "Agency");
        s.Protected().SetString("other", "fine");
        s.Plain().SetInt("prop_money", 10);
    }
    // The eight bytes are little-endian: 40 42 0f reads as 0x0f4240, the million noted here. The
    // mac column still holds what was made for 500, so the two no longer match.
    Sql("UPDATE kv SET value = x'40420f0000000000' WHERE key = 'prop_bank'");  // 1,000,000
    // A valid value and MAC copied to another key does not verify either.
    Sql("UPDATE kv SET value = (SELECT value FROM kv WHERE key='other'), "
        "mac = (SELECT mac FROM kv WHERE key='other') WHERE key = 'prop_name'");
    Sql("UPDATE kv SET value = x'0b000000' WHERE key = 'prop_money'");  // plain values are not protected
    logs.clear();
    {
        Store s(Options());
        EXPECT_EQ(s.Protected().GetLong("prop_bank", -1), -1);
        EXPECT_FALSE(s.Protected().HasKey("prop_bank"));
        EXPECT_EQ(s.Protected().GetString("prop_name", "none"), "none");
        EXPECT_EQ(s.Protected().GetString("other"), "fine");
        EXPECT_EQ(s.Plain().GetInt("prop_money"), 11);
        auto warnings = LinesOf(StoreLogKind::Warning);
        ASSERT_EQ(logs.size(), 2u);
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(logs[0].text.find("prop_"), std::string::npos);
        // GetLong and HasKey have both met the bad prop_bank row by now, yet only one line may
        // name it.
        int bank = 0;
        for (auto& l : logs) bank += l.text.find("\"prop_bank\"") != std::string::npos;
        EXPECT_EQ(bank, 1);
        s.Protected().SetLong("prop_bank", 7);  // a new write replaces the bad row
    }
    logs.clear();
    Store s(Options());
    EXPECT_EQ(s.Protected().GetLong("prop_bank"), 7);
    // This store is never asked for prop_name, so the line has to come without a read of that key.
    EXPECT_EQ(logs.size(), 1u);  // prop_name is still bad in the file
}

TEST_F(StoreTest, LostKeyFileMakesProtectedValuesAbsent) {
    {
        Store s(Options());
        s.Protected().SetBool("flag", true);
        s.Plain().SetInt("n", 3);
    }
    EXPECT_EQ(fs::file_size(keyPath), 32u);
    // Compared for equality after masking, so a single group or other bit fails the test: the mode
    // must be exactly 0600.
    EXPECT_EQ(fs::status(keyPath).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    WriteFile(keyPath, "short");  // damaged: moved aside, a new key is made
    logs.clear();
    Store s(Options());
    EXPECT_FALSE(s.Protected().GetBool("flag"));
    EXPECT_EQ(s.Plain().GetInt("n"), 3);
    EXPECT_EQ(LinesOf(StoreLogKind::Error).size(), 1u);
    EXPECT_EQ(FilesStartingWith("prefs.key.corrupt-").size(), 1u);
    EXPECT_EQ(fs::file_size(keyPath), 32u);
}

TEST_F(StoreTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    const std::string garbage(10000, '\x5a');
    WriteFile(dbPath, garbage);
    // SQLite finds a write-ahead log by this name, so one left in place would sit beside the fresh
    // database as if it belonged to it.
    WriteFile(fs::path(dbPath.string() + "-wal"), "wal garbage");
    {
        Store s(Options());
        EXPECT_TRUE(s.WasReset());
        EXPECT_FALSE(s.ResetMessage().empty());
        EXPECT_TRUE(s.IsPersistent());
        auto aside = FilesStartingWith("prefs.db.corrupt-");
        // The listing is sorted, and a name comes before the same name with -wal added, so index 0
        // is the database and index 1 its companion.
        ASSERT_EQ(aside.size(), 2u);  // the file and its -wal
        EXPECT_EQ(ReadFile(aside[0]), garbage);
        EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
        EXPECT_NE(s.ResetMessage().find(aside[0].filename().string()), std::string::npos);
        auto errors = LinesOf(StoreLogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].text.find("moved it aside"), std::string::npos);
        s.Plain().SetInt("fresh", 1);
    }
    logs.clear();
    Store s(Options());
    EXPECT_FALSE(s.WasReset());
    EXPECT_TRUE(s.ResetMessage().empty());
    EXPECT_EQ(s.Plain().GetInt("fresh"), 1);
    EXPECT_TRUE(logs.empty());
}

// Every kind of unusable file is set aside whole (its bytes kept as they were) and a fresh store starts.
TEST_F(StoreTest, DamagedFilesOfEveryKindAreMovedAside) {
    auto fill = [this] {
        Store s(Options());
        for (int i = 0; i < 3000; ++i) s.Plain().SetString("key" + std::to_string(i), std::string(40, 'v'));
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"damaged pages",
         [&] {
             fill();
             std::string bytes = ReadFile(dbPath);
             ASSERT_GT(bytes.size(), 40000u);
             // Starting at byte 8192 leaves the SQLite header at the front intact, so the damage
             // lies deeper in. Every seventh byte is replaced by its offset times 31, modulo 256:
             // 0 at 8192, 217 at 8199.
             for (std::size_t i = 8192; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
             WriteFile(dbPath, bytes);
         }},
        {"truncated",
         [&] {
             fill();
             fs::resize_file(dbPath, fs::file_size(dbPath) / 2);
         }},
        {"another program's database",
         [&] { Sql("CREATE TABLE something(x); INSERT INTO something VALUES(1);"); }},
        {"newer format",
         [&] {
             fill();
             // Only a number in the SQLite header changes and the rows stay readable, so the
             // version alone must cause the reset.
             Sql("PRAGMA user_version = 2");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the database, the key and whatever an earlier case had set aside, so each case
        // can expect exactly one file.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.damage();
        const std::string before = ReadFile(dbPath);
        Store s(Options());
        EXPECT_TRUE(s.WasReset());
        EXPECT_TRUE(s.IsPersistent());
        EXPECT_TRUE(s.ListEntries().empty());
        auto aside = MovedAside("prefs.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadFile(aside[0]) == before);
    }
}

TEST_F(StoreTest, UnusablePathRunsInMemoryWithoutMovingAnything) {
    WriteFile(dir / "file", "x");
    StoreOptions o = Options();
    o.dbPath = dir / "file" / "prefs.db";  // a parent that is a file: cannot be created
    Store s(std::move(o));
    EXPECT_FALSE(s.IsPersistent());
    EXPECT_FALSE(s.WasReset());
    EXPECT_EQ(LinesOf(StoreLogKind::Error).size(), 1u);
    s.Plain().SetInt("k", 4);
    EXPECT_EQ(s.Plain().GetInt("k"), 4);
    // Reads and writes work in memory, but Commit must report that nothing was saved.
    EXPECT_FALSE(s.Commit());
    EXPECT_EQ(ReadFile(dir / "file"), "x");
}

}  // namespace
}  // namespace sa::storetest
