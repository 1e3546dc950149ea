// Every file the store touches (database, journal, key, lock), broken in each way a disk or folder can
// break it. Modes mean nothing to root, so unreadable, read-only and full cases go through the store's
// fault hook; a folder in place, empty and truncated files are real.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>

#include "StoreTestUtil.h"

namespace sa::storetest {
namespace {

struct Rule {
    StoreFileOp op;
    std::string file;  // empty: every file
    int err;
};

StoreFaultHook Faults(std::vector<Rule> rules) {
    if (rules.empty()) return {};
    return [rules = std::move(rules)](StoreFileOp op, const fs::path& file) {
        for (const Rule& r : rules)
            if (r.op == op && (r.file.empty() || file == r.file)) return r.err;
        return 0;
    };
}

class StoreBadFilesTest : public StoreTest {
  protected:
    fs::path Wal() const { return dbPath.string() + "-wal"; }
    fs::path Lock() const { return dbPath.string() + ".lock"; }

    // A save as a killed run leaves it: money 42 and a name in the table, then money 43 and a bank
    // balance committed to the journal only.
    void MakeOldSave() {
        {
            PreferenceStore s(Options());
            s.Plain().SetInt("money", 42);
            s.Protected().SetString("name", "Agency");
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore s(Options());
            s.Plain().SetInt("money", 43);
            s.Protected().SetLong("bank", 7);
            s.Commit();
            std::_Exit(s.IsPersistent() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(fs::exists(Wal()));
    }

    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            if (n.ends_with("-shm")) continue;  // SQLite's shared index, rebuilt by any reader
            files[n] = e.is_directory() ? "<folder>" : ReadFile(e.path());
        }
        return files;
    }
};

struct Seen {
    int money;                      // -1: absent
    std::optional<long long> bank;  // a protected value
};

TEST_F(StoreBadFilesTest, NothingAbortsAndNoReadableSaveIsReplaced) {
    using P = StoreSaveProblem;
    auto makeDir = [](const fs::path& p) {
        fs::remove(p);
        fs::create_directories(p / "inside");
    };
    struct Case {
        const char* name;
        std::function<void()> damage;  // real damage, after the old save is made
        std::vector<Rule> rules;       // simulated damage, while the store runs
        P problem;                     // what the store reports
        Seen during;                   // what the game reads
        bool unchanged;                // every file stays as it was
    };
    const std::string db = dbPath.string(), wal = Wal().string(), key = keyPath.string(),
                      lock = Lock().string();
    const Case cases[] = {
        {"database: folder in place",
         [&] {
             makeDir(dbPath);
             fs::remove(Wal());
         },
         {},
         P::FileError,
         {-1, {}},
         true},
        {"database: unreadable", {}, {{StoreFileOp::OpenRead, db, EACCES}}, P::FileError, {-1, {}}, true},
        {"database: read-only file", {}, {{StoreFileOp::OpenWrite, db, EACCES}}, P::ReadOnly, {43, 7}, true},
        {"database: input/output error", {}, {{StoreFileOp::Read, db, EIO}}, P::FileError, {-1, {}}, true},
        {"journal: folder in place", [&] { makeDir(Wal()); }, {}, P::FileError, {42, {}}, true},
        {"journal: unreadable", {}, {{StoreFileOp::OpenRead, wal, EACCES}}, P::FileError, {42, {}}, true},
        {"journal: empty", [&] { WriteFile(Wal(), ""); }, {}, P::None, {42, {}}, false},
        {"journal: truncated",
         [&] { fs::resize_file(Wal(), fs::file_size(Wal()) - 100); },
         {},
         P::None,
         {42, {}},
         false},
        {"journal: read-only file", {}, {{StoreFileOp::OpenWrite, wal, EACCES}}, P::ReadOnly, {43, 7}, true},
        {"key: folder in place", [&] { makeDir(keyPath); }, {}, P::KeyFile, {43, {}}, true},
        {"key: unreadable", {}, {{StoreFileOp::OpenRead, key, EACCES}}, P::KeyFile, {43, {}}, true},
        {"key: input/output error", {}, {{StoreFileOp::Read, key, EIO}}, P::KeyFile, {43, {}}, true},
        {"key: read-only file", {}, {{StoreFileOp::OpenWrite, key, EACCES}}, P::None, {43, 7}, false},
        {"key: lost, and no room for a new one",
         [&] { fs::remove(keyPath); },
         {{StoreFileOp::Write, "", ENOSPC}},
         P::DiskFull,
         {43, {}},
         true},
        {"lock: folder in place", [&] { makeDir(Lock()); }, {}, P::None, {43, 7}, false},
        {"lock: unreadable", {}, {{StoreFileOp::OpenRead, lock, EACCES}}, P::ReadOnly, {43, 7}, true},
        {"lock: read-only file",
         [&] { WriteFile(Lock(), ""); },
         {{StoreFileOp::OpenWrite, lock, EACCES}},
         P::None,
         {43, 7},
         false},
        {"read-only folder",
         {},
         {{StoreFileOp::OpenWrite, "", EROFS}, {StoreFileOp::Rename, "", EROFS}},
         P::ReadOnly,
         {43, 7},
         true},
        {"full disk", {}, {{StoreFileOp::Write, "", ENOSPC}}, P::DiskFull, {43, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeOldSave();
        if (c.damage) c.damage();
        const auto before = Snapshot();
        {
            StoreOptions o = Options();
            o.faults = Faults(c.rules);
            PreferenceStore s(std::move(o));
            EXPECT_FALSE(s.WasReset());
            EXPECT_EQ(ToString(s.SaveProblem()), std::string(ToString(c.problem))) << s.SaveProblemDetail();
            EXPECT_EQ(s.Plain().GetInt("money", -1), c.during.money);
            EXPECT_EQ(s.Protected().HasKey("bank"), c.during.bank.has_value());
            if (c.during.bank) {
                EXPECT_EQ(s.Protected().GetLong("bank"), *c.during.bank);
            }
            s.Plain().SetInt("money", 99);  // play on
            s.Protected().SetLong("bank", 8);
            EXPECT_EQ(s.Commit(), c.problem == P::None);
        }
        if (c.unchanged) {
            EXPECT_EQ(Snapshot(), before);
        }
        // With the disk sound again, the save holds what was kept: the new values when saving worked,
        // else the old save, whole.
        if (c.damage && c.unchanged) continue;  // the damage is still there
        PreferenceStore s(Options());
        EXPECT_EQ(s.SaveProblem(), P::None) << s.SaveProblemDetail();
        const bool saved = c.problem == P::None;
        EXPECT_EQ(s.Plain().GetInt("money", -1), saved ? 99 : 43);
        EXPECT_EQ(s.Protected().GetLong("bank", -1), saved ? 8 : 7);
        EXPECT_EQ(s.Protected().GetString("name"), "Agency");
    }
}

// Damaged files that hold nothing readable are set aside under a kept name, never deleted.
TEST_F(StoreBadFilesTest, EmptyAndTruncatedFilesAreSetAside) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* aside;  // prefix of the kept file; null: nothing to set aside
        int money;
        bool hasName;
    } cases[] = {
        {"database: empty",
         [&] {
             WriteFile(dbPath, "");
             fs::remove(Wal());
         },
         nullptr, -1, false},
        {"database: truncated",
         [&] {
             fs::remove(Wal());
             WriteFile(dbPath, ReadFile(dbPath).substr(0, 1000));
         },
         "prefs.db.corrupt-", -1, false},
        {"key: empty", [&] { WriteFile(keyPath, ""); }, "prefs.key.corrupt-", 43, false},
        {"key: truncated", [&] { fs::resize_file(keyPath, 16); }, "prefs.key.corrupt-", 43, false},
        {"lock: empty", [&] { WriteFile(Lock(), ""); }, nullptr, 43, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeOldSave();
        c.damage();
        PreferenceStore s(Options());
        EXPECT_EQ(s.SaveProblem(), StoreSaveProblem::None) << s.SaveProblemDetail();
        EXPECT_TRUE(s.IsPersistent());
        EXPECT_EQ(s.Plain().GetInt("money", -1), c.money);
        EXPECT_EQ(s.Protected().HasKey("name"), c.hasName);
        EXPECT_EQ(MovedAside(c.aside ? c.aside : "\x01").size(), c.aside ? 1u : 0u);
        if (c.aside && std::string(c.aside) == "prefs.db.corrupt-") {
            EXPECT_EQ(s.MovedAsideAs(), MovedAside(c.aside).at(0));
        }
    }
}

// The disk fills up during play: commits fail and say why, nothing is lost, and once there is room
// again everything written meanwhile is kept.
TEST_F(StoreBadFilesTest, FullDiskDuringPlayKeepsTheChangesUntilThereIsRoom) {
    auto full = std::make_shared<std::atomic<bool>>(false);
    StoreOptions o = Options();
    o.faults = [full](StoreFileOp op, const fs::path&) {
        return op == StoreFileOp::Write && *full ? ENOSPC : 0;
    };
    {
        PreferenceStore s(std::move(o));
        s.Plain().SetInt("money", 1);
        ASSERT_TRUE(s.Commit());
        *full = true;
        for (int frame = 2; frame <= 5; ++frame) {
            s.Plain().SetInt("money", frame);
            s.Protected().SetString("day" + std::to_string(frame), "played");
            EXPECT_FALSE(s.Commit());
        }
        EXPECT_EQ(s.SaveProblem(), StoreSaveProblem::DiskFull);
        EXPECT_FALSE(s.SaveProblemDetail().empty());
        EXPECT_EQ(s.PendingChanges(), 5u);
        *full = false;
        EXPECT_TRUE(s.Commit());
        EXPECT_EQ(s.SaveProblem(), StoreSaveProblem::None);
    }
    PreferenceStore s(Options());
    EXPECT_EQ(s.Plain().GetInt("money"), 5);
    EXPECT_EQ(s.Protected().GetString("day3"), "played");
}

TEST_F(StoreBadFilesTest, SecondStoreOnTheSameFileIsRefusedUntilTheFirstCloses) {
    PreferenceStore first(Options());
    first.Plain().SetInt("money", 5);
    try {
        PreferenceStore second(Options());
        ADD_FAILURE() << "a second store opened";
    } catch (const StoreFolderBusy& e) {
        EXPECT_EQ(e.Folder(), dir);
        EXPECT_NE(std::string(e.what()).find(dir.string()), std::string::npos);
    }
    EXPECT_TRUE(first.Commit());
    first.Close();
    PreferenceStore third(Options());
    EXPECT_EQ(third.Plain().GetInt("money"), 5);
}

}  // namespace
}  // namespace sa::storetest
