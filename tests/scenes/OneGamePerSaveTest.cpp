// One game per save folder, seen from outside: real processes of the game on one folder.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(SA_TEST_BIN_DIR) + "/app/space-agency";

struct Game {
    pid_t pid = -1;
    int in = -1;   // its script, line by line
    int out = -1;  // standard output and error together
    std::string seen;
};

Game Start(const std::vector<std::string>& args) {
    Game g;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return g;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, out[1], 2);
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::vector<char*> argv{const_cast<char*>(kGame.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&g.pid, kGame.c_str(), &fa, nullptr, argv.data(), environ) != 0) g.pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(in[0]);
    close(out[1]);
    g.in = in[1];
    g.out = out[0];
    return g;
}

void Send(Game& g, const std::string& lines) {
    ASSERT_EQ(write(g.in, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
}

// Reads until `text` shows up, the game closes its output, or 60 s pass.
bool WaitFor(Game& g, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (g.seen.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{g.out, POLLIN, 0};
        if (poll(&p, 1, 500) <= 0) continue;
        char buf[4096];
        ssize_t n = read(g.out, buf, sizeof buf);
        if (n <= 0) break;
        g.seen.append(buf, static_cast<std::size_t>(n));
    }
    return g.seen.find(text) != std::string::npos;
}

int Finish(Game& g) {
    close(g.in);
    WaitFor(g, "\x01never");  // drain until the game closes its output
    close(g.out);
    int status = 0;
    waitpid(g.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(OneGamePerSaveTest, SecondGameRefusedUntilTheFirstIsKilled) {
    signal(SIGPIPE, SIG_IGN);  // a game that ends early must fail the test, not kill it
    const fs::path dir = test_support::FreshTestFolder("one-game");
    const fs::path other = dir / "other";
    const std::vector<std::string> on = {"--headless", "--save-dir", dir.string(), "--script", "-"};

    Game first = Start(on);
    ASSERT_GT(first.pid, 0);
    Send(first, "set-int lock_probe 7\nframes 2\nprint lock_probe\n");
    ASSERT_TRUE(WaitFor(first, "lock_probe=7")) << first.seen;

    // Refused before it reads anything: status 2 and a message naming the folder.
    const fs::path probe = dir.string() + "-probe.play";
    std::ofstream(probe) << "set-int lock_probe 9\nframes 2\n";
    Game second = Start({"--headless", "--save-dir", dir.string(), "--script", probe.string()});
    EXPECT_EQ(Finish(second), 2);
    EXPECT_NE(second.seen.find("already running on the save folder " + dir.string()), std::string::npos)
        << second.seen;

    // Another folder runs beside it.
    Game beside = Start({"--headless", "--save-dir", other.string(), "--script", "-"});
    Send(beside, "set-int lock_probe 3\nframes 1\nexpect lock_probe 3\n");
    EXPECT_EQ(Finish(beside), 0) << beside.seen;

    // The first plays on, untouched by the refused one.
    Send(first, "frames 2\nprint lock_probe\nset-int lock_probe 8\nframes 2\nprint lock_probe\n");
    ASSERT_TRUE(WaitFor(first, "lock_probe=8")) << first.seen;
    kill(first.pid, SIGKILL);
    EXPECT_EQ(Finish(first), 128 + SIGKILL);

    // The system dropped the killed game's lock: a new game starts at once and finds what was committed.
    Game third = Start(on);
    Send(third, "expect lock_probe 8\n");
    EXPECT_EQ(Finish(third), 0) << third.seen;
    fs::remove_all(dir);
    fs::remove(probe);
}

}  // namespace
