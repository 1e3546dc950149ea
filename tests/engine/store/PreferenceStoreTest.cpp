#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "StoreTestUtil.h"

namespace sa::storetest {
namespace {

using Store = PreferenceStore;

TEST_F(StoreTest, PlainDefaultsAndOneTypePerKey) {
    Store s(Options());
    auto& p = s.Plain();
    EXPECT_EQ(p.GetInt("k", 5), 5);
    EXPECT_FALSE(p.HasKey("k"));
    p.SetInt("k", 2);
    EXPECT_EQ(p.GetInt("k", 5), 2);
    EXPECT_EQ(p.GetFloat("k", 1.5f), 1.5f);  // wrong type: the default
    EXPECT_EQ(p.GetString("k", "d"), "d");
    p.SetFloat("k", 0.25f);  // a write of another type replaces value and type
    EXPECT_EQ(p.GetFloat("k", 0), 0.25f);
    EXPECT_EQ(p.GetInt("k", 7), 7);
    p.SetString("k", "text");
    EXPECT_EQ(p.GetString("k"), "text");
    EXPECT_EQ(p.GetFloat("k", 9.f), 9.f);
    p.DeleteKey("k");
    EXPECT_FALSE(p.HasKey("k"));
    EXPECT_EQ(p.GetString("k", "gone"), "gone");
}

TEST_F(StoreTest, ProtectedTypesAndDefaults) {
    Store s(Options());
    auto& q = s.Protected();
    EXPECT_EQ(q.GetLong("l", -3), -3);
    EXPECT_TRUE(q.GetBool("b", true));
    EXPECT_EQ(q.GetVector3("v", Vec3(1, 2, 3)), Vec3(1, 2, 3));
    EXPECT_EQ(q.GetString("s", "def"), "def");
    q.SetLong("l", std::numeric_limits<std::int64_t>::min());
    q.SetBool("b", false);
    q.SetVector3("v", Vec3(-0.5f, 1e30f, 7));
    q.SetString("s", "x");
    EXPECT_EQ(q.GetLong("l"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(q.GetBool("b", true));
    EXPECT_EQ(q.GetVector3("v"), Vec3(-0.5f, 1e30f, 7));
    EXPECT_EQ(q.GetString("s"), "x");
    EXPECT_EQ(q.GetLong("s", 4), 4);  // one type per key
    EXPECT_EQ(q.GetString("l", "d"), "d");
    EXPECT_TRUE(q.GetBool("v", true));
}

TEST_F(StoreTest, HasKeySeesBothVariantsAndDeleteRemovesBoth) {
    {
        Store s(Options());
        s.Plain().SetInt("both", 1);
        s.Protected().SetString("both", "p");
        s.Plain().SetFloat("plainOnly", 1.f);
        s.Protected().SetBool("protOnly", true);
        EXPECT_TRUE(s.Protected().HasKey("plainOnly"));  // the protected test sees plain keys
        EXPECT_FALSE(s.Plain().HasKey("protOnly"));      // the plain one does not see protected keys
        s.Protected().DeleteKey("both");
        EXPECT_FALSE(s.Protected().HasKey("both"));
        EXPECT_FALSE(s.Plain().HasKey("both"));
        s.Plain().DeleteKey("protOnly");  // plain delete leaves the protected value
        EXPECT_TRUE(s.Protected().GetBool("protOnly"));
        s.Protected().DeleteKey("plainOnly");
    }
    Store s(Options());
    EXPECT_FALSE(s.Protected().HasKey("both"));
    EXPECT_FALSE(s.Protected().HasKey("plainOnly"));
    EXPECT_TRUE(s.Protected().HasKey("protOnly"));
}

TEST_F(StoreTest, ProtectedStringReadMigratesPlainString) {
    {
        Store s(Options());
        s.Plain().SetString("T1_data", "{\"a\":1}");
        s.Plain().SetInt("an_int", 4);
        s.Plain().SetString("shadowed", "plain");
        s.Protected().SetString("shadowed", "protected");
        s.Commit();
        EXPECT_EQ(s.Protected().GetString("T1_data", "{}"), "{\"a\":1}");
        EXPECT_FALSE(s.Plain().HasKey("T1_data"));  // the plain copy is gone
        EXPECT_TRUE(s.Protected().HasKey("T1_data"));
        EXPECT_EQ(s.Protected().GetString("shadowed"), "protected");  // protected wins, nothing moves
        EXPECT_EQ(s.Plain().GetString("shadowed"), "plain");
        EXPECT_EQ(s.Protected().GetString("an_int", "d"), "d");  // only plain strings migrate
        EXPECT_EQ(s.Plain().GetInt("an_int"), 4);
    }
    Store s(Options());
    EXPECT_FALSE(s.Plain().HasKey("T1_data"));
    EXPECT_EQ(s.Protected().GetString("T1_data"), "{\"a\":1}");
    auto entries = s.ListEntries();
    auto it = std::find_if(entries.begin(), entries.end(), [](auto& e) { return e.key == "T1_data"; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(it->variant, StoreVariant::Protected);
}

TEST_F(StoreTest, StringsRoundTripByteForByte) {
    const std::string samples[] = {
        std::string(),
        std::string("a\0b\0", 4),
        "Aw==|ab|c|",
        "\xF0\x9F\x9A\x80 Fus\xC3\xA9"
        "e \xE6\x98\x9F",  // UTF-8
        "\xff\xfe\x80 not utf-8",
        std::string(300000, 'z') + "end",
    };
    {
        Store s(Options());
        for (std::size_t i = 0; i < std::size(samples); ++i) {
            s.Plain().SetString("plain" + std::to_string(i), samples[i]);
            s.Protected().SetString("prot" + std::to_string(i), samples[i]);
        }
        s.Protected().SetString(std::string("key\xC3\xA9|\x01", 6), "k");
    }
    Store s(Options());
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        EXPECT_EQ(s.Plain().GetString("plain" + std::to_string(i), "?"), samples[i]) << i;
        EXPECT_EQ(s.Protected().GetString("prot" + std::to_string(i), "?"), samples[i]) << i;
    }
    EXPECT_EQ(s.Protected().GetString(std::string("key\xC3\xA9|\x01", 6)), "k");
    EXPECT_TRUE(LinesOf(StoreLogKind::Warning).empty());
}

TEST_F(StoreTest, ReopenKeepsExactValues) {
    const float nanBits = std::bit_cast<float>(0x7fc01234u);
    {
        Store s(Options());
        s.Plain().SetInt("imin", std::numeric_limits<std::int32_t>::min());
        s.Plain().SetInt("imax", std::numeric_limits<std::int32_t>::max());
        s.Plain().SetFloat("negzero", -0.f);
        s.Plain().SetFloat("nan", nanBits);
        s.Plain().SetFloat("denorm", std::numeric_limits<float>::denorm_min());
        s.Protected().SetLong("lmax", std::numeric_limits<std::int64_t>::max());
        s.Protected().SetBool("yes", true);
        s.Protected().SetVector3("pos", Vec3(0.1f, -2.5f, 3e-38f));
        EXPECT_TRUE(s.IsPersistent());
        s.Close();
        s.Close();
    }
    Store s(Options());
    EXPECT_FALSE(s.WasReset());
    EXPECT_EQ(s.Plain().GetInt("imin"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.Plain().GetInt("imax"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(std::signbit(s.Plain().GetFloat("negzero", 1)));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.Plain().GetFloat("nan")), 0x7fc01234u);
    EXPECT_EQ(s.Plain().GetFloat("denorm"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.Protected().GetLong("lmax"), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(s.Protected().GetBool("yes"));
    EXPECT_EQ(s.Protected().GetVector3("pos"), Vec3(0.1f, -2.5f, 3e-38f));
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoreTest, CommitWritesOnlyChangedKeys) {
    {
        Store s(Options());
        s.Plain().SetInt("a", 1);
        s.Plain().SetInt("b", 1);
        s.Plain().SetInt("b", 2);  // twice in one frame: one pending change
        EXPECT_EQ(s.PendingChanges(), 2u);
        EXPECT_TRUE(s.Commit());
        EXPECT_EQ(s.PendingChanges(), 0u);
        EXPECT_TRUE(s.Commit());  // nothing to write
    }
    // Change "a" behind the store's back; a later commit of "b" alone must not rewrite "a".
    Sql("UPDATE kv SET value = x'63000000' WHERE key = 'a'");
    {
        Store s(Options());
        EXPECT_EQ(s.Plain().GetInt("a"), 99);
        Sql("UPDATE kv SET value = x'64000000' WHERE key = 'a'");
        s.Plain().SetInt("b", 3);
        s.Plain().DeleteKey("missing");  // deleting an absent key changes nothing
        EXPECT_EQ(s.PendingChanges(), 1u);
        EXPECT_TRUE(s.Commit());
    }
    Store s(Options());
    EXPECT_EQ(s.Plain().GetInt("a"), 100);
    EXPECT_EQ(s.Plain().GetInt("b"), 3);
}

TEST_F(StoreTest, TamperedProtectedValueReadsAbsentWithOneLogLine) {
    {
        Store s(Options());
        s.Protected().SetLong("prop_bank", 500);
        s.Protected().SetString("prop_name", "Agency");
        s.Protected().SetString("other", "fine");
        s.Plain().SetInt("prop_money", 10);
    }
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
        int bank = 0;
        for (auto& l : logs) bank += l.text.find("\"prop_bank\"") != std::string::npos;
        EXPECT_EQ(bank, 1);
        s.Protected().SetLong("prop_bank", 7);  // a new write replaces the bad row
    }
    logs.clear();
    Store s(Options());
    EXPECT_EQ(s.Protected().GetLong("prop_bank"), 7);
    EXPECT_EQ(logs.size(), 1u);  // prop_name is still bad in the file
}

// Rows a killed run left in the journal are checked the same way, and a bad newest row hides older ones.
TEST_F(StoreTest, TamperedJournalRowReadsAbsentNotOlder) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // a run that commits twice and dies without closing
        PreferenceStore s(Options());
        s.Protected().SetString("a", "old");
        s.Protected().SetLong("b", 5);
        s.Commit();
        s.Protected().SetString("a", "new");
        s.Commit();
        std::_Exit(s.IsPersistent() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Sql("UPDATE log SET value = CAST('NEW' AS BLOB) WHERE seq = (SELECT max(seq) FROM log WHERE key = 'a')");
    {
        Store s(Options());
        EXPECT_EQ(s.Protected().GetString("a", "absent"), "absent");
        EXPECT_EQ(s.Protected().GetLong("b"), 5);
        EXPECT_EQ(logs.size(), 1u);
    }
    logs.clear();
    Store s(Options());  // folded at the last open: still absent, and no longer a bad row
    EXPECT_EQ(s.Protected().GetString("a", "absent"), "absent");
    EXPECT_EQ(s.Protected().GetLong("b"), 5);
    EXPECT_TRUE(logs.empty());
}

// The journal is folded into the table once it holds 20,000 rows, and at close.
TEST_F(StoreTest, JournalFoldsAndKeepsEveryValue) {
    auto rows = [&](const char* table) {
        sqlite3* db = nullptr;
        sqlite3_open(dbPath.c_str(), &db);
        int n = -1;
        sqlite3_exec(
            db, (std::string("SELECT count(*) FROM ") + table).c_str(),
            [](void* out, int, char** v, char**) {
                *static_cast<int*>(out) = std::atoi(v[0]);
                return 0;
            },
            &n, nullptr);
        sqlite3_close(db);
        return n;
    };
    {
        Store s(Options());
        for (int frame = 0; frame < 250; ++frame) {
            for (int i = 0; i < 100; ++i) s.Plain().SetInt("k" + std::to_string(i), frame * 1000 + i);
            s.Protected().SetLong("frame", frame);
            if (frame == 100) s.Plain().DeleteKey("k7");
            ASSERT_TRUE(s.Commit());
            if (frame == 150) {
                EXPECT_EQ(rows("log"), 151 * 101);
            }
        }
        EXPECT_LT(rows("log"), 20000);  // folded once on the way
        EXPECT_GE(rows("kv"), 100);
    }
    EXPECT_EQ(rows("log"), 0);  // folded at close
    EXPECT_EQ(rows("kv"), 101);
    Store s(Options());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(s.Plain().GetInt("k" + std::to_string(i)), 249 * 1000 + i);
    EXPECT_EQ(s.Protected().GetLong("frame"), 249);
}

TEST_F(StoreTest, LostKeyFileMakesProtectedValuesAbsent) {
    {
        Store s(Options());
        s.Protected().SetBool("flag", true);
        s.Plain().SetInt("n", 3);
    }
    EXPECT_EQ(fs::file_size(keyPath), 32u);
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
    WriteFile(fs::path(dbPath.string() + "-wal"), "wal garbage");
    {
        Store s(Options());
        EXPECT_TRUE(s.WasReset());
        EXPECT_FALSE(s.ResetMessage().empty());
        EXPECT_TRUE(s.IsPersistent());
        auto aside = FilesStartingWith("prefs.db.corrupt-");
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

TEST_F(StoreTest, DamagedPagesAreFoundByTheIntegrityCheck) {
    {
        Store s(Options());
        for (int i = 0; i < 3000; ++i) s.Plain().SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadFile(dbPath);
    ASSERT_GT(bytes.size(), 40000u);
    for (std::size_t i = 8192; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
    WriteFile(dbPath, bytes);
    Store s(Options());
    EXPECT_TRUE(s.WasReset());
    EXPECT_EQ(s.ListEntries().size(), 0u);
    EXPECT_EQ(MovedAside("prefs.db.corrupt-").size(), 1u);
}

TEST_F(StoreTest, TruncatedFileIsMovedAside) {
    {
        Store s(Options());
        for (int i = 0; i < 3000; ++i) s.Plain().SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    fs::resize_file(dbPath, fs::file_size(dbPath) / 2);
    Store s(Options());
    EXPECT_TRUE(s.WasReset());
    EXPECT_TRUE(s.IsPersistent());
    EXPECT_EQ(MovedAside("prefs.db.corrupt-").size(), 1u);
}

TEST_F(StoreTest, ForeignDatabaseIsMovedAside) {
    Sql("CREATE TABLE something(x); INSERT INTO something VALUES(1);");
    Store s(Options());
    EXPECT_TRUE(s.WasReset());
    ASSERT_EQ(MovedAside("prefs.db.corrupt-").size(), 1u);
    EXPECT_TRUE(fs::exists(MovedAside("prefs.db.corrupt-")[0]));
    EXPECT_EQ(FilesStartingWith("prefs.db.corrupt-").size(), 1u);  // not switched to WAL: no companions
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
    EXPECT_FALSE(s.Commit());
    EXPECT_EQ(ReadFile(dir / "file"), "x");
}

TEST_F(StoreTest, DeleteAllClearsBothVariants) {
    {
        Store s(Options());
        s.Plain().SetInt("a", 1);
        s.Protected().SetString("b", "2");
        s.Commit();
        s.DeleteAll();
        EXPECT_FALSE(s.Protected().HasKey("a"));
        EXPECT_FALSE(s.Protected().HasKey("b"));
        s.Plain().SetInt("after", 3);  // a write after DeleteAll in the same frame is kept
    }
    Store s(Options());
    auto e = s.ListEntries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].key, "after");
}

TEST_F(StoreTest, ListingAndDump) {
    Store s(Options());
    s.Plain().SetInt("b_int", -4);
    s.Plain().SetFloat("c_float", 0.1f);
    s.Plain().SetString("a", "x\"\n\x01");
    s.Protected().SetString("a", "p");
    s.Protected().SetVector3("d_vec", Vec3(1, 2.5f, -3));
    s.Protected().SetBool("e_bool", true);
    s.Protected().SetLong("f_long", 1LL << 40);
    auto e = s.ListEntries();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].key, "a");
    EXPECT_EQ(e[0].variant, StoreVariant::Plain);
    EXPECT_EQ(e[0].type, StoreValueType::String);
    EXPECT_EQ(e[0].text, "\"x\\\"\\n\\x01\"");
    EXPECT_EQ(e[1].variant, StoreVariant::Protected);
    EXPECT_EQ(e[2].text, "-4");
    EXPECT_EQ(e[3].text, "0.1");
    EXPECT_EQ(e[4].text, "(1, 2.5, -3)");
    EXPECT_EQ(e[5].text, "true");
    EXPECT_EQ(e[6].text, "1099511627776");
    EXPECT_NE(s.DumpText().find("plain     string  a = \"x\\\"\\n\\x01\"\n"), std::string::npos);
    EXPECT_NE(s.DumpText().find("protected vector3 d_vec = (1, 2.5, -3)\n"), std::string::npos);
}

TEST_F(StoreTest, MissingPathsAreRejected) {
    StoreOptions o = Options();
    o.keyFilePath.clear();
    EXPECT_THROW(Store{o}, std::invalid_argument);
}

TEST_F(StoreTest, DataFolderFollowsXdgThenHomeThenOverride) {
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(DefaultDataFolder(), dir / "xdg" / "space-agency");
    EXPECT_TRUE(fs::is_directory(dir / "xdg" / "space-agency"));
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    setenv("HOME", (dir / "home").c_str(), 1);
    EXPECT_EQ(DefaultDataFolder(), dir / "home" / ".local" / "share" / "space-agency");
    EXPECT_TRUE(fs::is_directory(dir / "home" / ".local" / "share" / "space-agency"));
    EXPECT_EQ(ResolveDataFolder(dir / "over" / "ride"), dir / "over" / "ride");
    EXPECT_TRUE(fs::is_directory(dir / "over" / "ride"));
    EXPECT_EQ(ResolveDataFolder({}), dir / "home" / ".local" / "share" / "space-agency");
    if (oldXdg.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace sa::storetest
