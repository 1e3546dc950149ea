// A process killed (SIGKILL) during heavy writes loses at most its last, uncommitted frame.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "StoreTestUtil.h"

// Declared outside the namespaces on purpose: inside them it would name a different variable from
// the C library's. It hands this process's environment on to the child.
extern char** environ;

namespace sa::storetest {
namespace {

// Passed to the child and used again by the checks, so both sides agree. The checks expect 1500
// plain ints a frame and 188 protected strings, at i = 0, 8, ..., 1496.
constexpr long kKeysPerFrame = 1500;

struct KillResult {
    long lastReported = -1;  // the last frame the child said it had committed
    // True only when SIGKILL ended the child; one that crashed or exited by itself leaves it
    // false.
    bool killed = false;
};

// Starts the killer, lets it report `frames` commits, kills it at once, and drains what it printed.
KillResult RunAndKill(const fs::path& db, const fs::path& key, long firstFrame, long frames, int delayUs) {
    const std::string bin = std::string(SA_TEST_BIN_DIR) + "/tests/store_killer";
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The child's standard output becomes the write end of the pipe, so each line it prints
    // arrives here.
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    const std::string keys = std::to_string(kKeysPerFrame), first = std::to_string(firstFrame);
    const char* argv[] = {bin.c_str(), db.c_str(), key.c_str(), keys.c_str(), first.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, which is why rc and not errno is turned into
    // text below.
    int rc = posix_spawn(&pid, bin.c_str(), &fa, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent must drop its own write end, or the pipe would never report its end and the
    // draining loop would block forever.
    close(out[1]);
    KillResult r;
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << bin << ": " << std::strerror(rc);
        close(out[0]);
        return r;
    }
    std::string text;
    // Reads the number on the last line that ends in a newline and ignores an unfinished tail:
    // "1000\n1001\n10" gives 1001. With no complete line it gives -1.
    auto lastComplete = [&] {
        auto end = text.rfind('\n');
        if (end == std::string::npos) return -1L;
        auto start = text.rfind('\n', end - 1);
        start = start == std::string::npos ? 0 : start + 1;
        return std::stol(text.substr(start, end - start));
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool open = true;
    while (open && lastComplete() < firstFrame + frames - 1 && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        // A timeout or an interrupted wait goes back to the loop condition, so a silent child
        // can't hold the test past the deadline.
        if (poll(&p, 1, 1000) <= 0) continue;
        char buf[4096];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            open = false;
        else
            text.append(buf, static_cast<std::size_t>(n));
    }
    if (delayUs > 0) usleep(static_cast<useconds_t>(delayUs));  // land at various points of a frame
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    char buf[4096];
    // Output written before the kill stays in the pipe, and frames reported there count as
    // promised too. The child has been reaped by now, so reading ends once the pipe is empty.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    r.lastReported = lastComplete();
    return r;
}

// Gives "ok" for a sound database and otherwise the problems SQLite lists, run together. A file
// that can't be opened gives an empty string, which also fails the comparison with "ok".
std::string IntegrityOf(const fs::path& db) {
    sqlite3* h = nullptr;
    std::string result;
    if (sqlite3_open(db.c_str(), &h) == SQLITE_OK)
        sqlite3_exec(
            h, "PRAGMA integrity_check",
            [](void* r, int, char** v, char**) {
                *static_cast<std::string*>(r) += v[0] ? v[0] : "";
                return 0;
            },
            &result, nullptr);
    sqlite3_close(h);
    return result;
}

TEST_F(StoreTest, KillDuringHeavyWritesKeepsEveryReportedFrame) {
    struct Round {
        long first, frames;
        int delayUs;
    };
    // All rounds share one database, and the first frames lie far apart so that key names don't
    // collide. At 1500 or more rows a frame, 17 frames exceed the 20,000 rows at which the journal
    // is folded.
    const Round rounds[] = {{0, 6, 0}, {1000, 17, 1500}, {2000, 3, 4000}, {3000, 9, 9000}};
    std::vector<std::pair<long, long>> committed;  // [first, last reported] of each round
    for (const Round& round : rounds) {
        KillResult k = RunAndKill(dbPath, keyPath, round.first, round.frames, round.delayUs);
        ASSERT_TRUE(k.killed);
        ASSERT_GE(k.lastReported, round.first + round.frames - 1);
        committed.emplace_back(round.first, k.lastReported);

        // Checked before the store opens, while the files are still as the kill left them.
        ASSERT_EQ(IntegrityOf(dbPath), "ok");
        logs.clear();
        PreferenceStore s(Options());
        ASSERT_FALSE(s.WasReset());
        ASSERT_TRUE(logs.empty()) << logs.front().text;
        // The frame counter is the last reported frame, or the next one if it committed but was not printed.
        long frame = s.Protected().GetLong("frame", -1);
        EXPECT_TRUE(frame == k.lastReported || frame == k.lastReported + 1)
            << frame << " vs " << k.lastReported;
        if (std::getenv("SA_STORE_KILL_VERBOSE"))
            std::printf("round %ld: reported %ld, stored %ld\n", round.first, k.lastReported, frame);
        // Earlier rounds are checked again, so a later kill or recovery that harmed older frames
        // would show. Frame 1000 with i = 3 must hold 7919003.
        for (auto [first, last] : committed) {
            for (long f = first; f <= last; ++f) {
                const std::string fs = std::to_string(f);
                for (long i = 0; i < kKeysPerFrame; ++i) {
                    const std::string key = "f" + fs + "_" + std::to_string(i);
                    ASSERT_EQ(s.Plain().GetInt(key, -1), static_cast<int>(f * 7919 + i)) << key;
                    if (i % 8 == 0) {
                        ASSERT_EQ(s.Protected().GetString("s" + fs + "_" + std::to_string(i), "?"),
                                  "v" + fs + "|" + std::to_string(i));
                    }
                }
            }
        }
        // Nothing beyond the frame in flight exists.
        EXPECT_FALSE(s.Plain().HasKey("f" + std::to_string(k.lastReported + 2) + "_0"));
        // When the counter did not advance, the interrupted frame must have left no keys either:
        // with 1016 both reported and stored, "f1017_0" must be absent.
        if (frame == k.lastReported) {
            EXPECT_FALSE(s.Plain().HasKey("f" + std::to_string(k.lastReported + 1) + "_0"));
        }
    }
}

}  // namespace
}  // namespace sa::storetest
