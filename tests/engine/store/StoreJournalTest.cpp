#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "StoreTestUtil.h"

namespace sa::storetest {
namespace {

using Store = PreferenceStore;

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

}  // namespace
}  // namespace sa::storetest
