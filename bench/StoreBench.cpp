// Preference store: the cost of a buffered write (no SQL per write) and of one frame's commit.
// Targets: at least 200,000 buffered writes/s; a commit of 100 changed keys in at most 0.3 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

struct BenchStore {
    fs::path dir;
    std::unique_ptr<sa::PreferenceStore> store;
    explicit BenchStore(const char* name) {
        // A new folder for this run alone: two benchmark runs at once must not share a save.
        std::string pattern =
            (fs::temp_directory_path() / (std::string("sa-store-bench-") + name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make a folder from " + pattern);
        dir = pattern;
        sa::StoreOptions o;
        o.dbPath = dir / "prefs.db";
        o.keyFilePath = dir / "prefs.key";
        o.log = [](sa::StoreLogKind, const std::string&) {};
        store = std::make_unique<sa::PreferenceStore>(o);
        // A save of a realistic size: a few thousand keys of both variants.
        for (int i = 0; i < 4000; ++i) store->Plain().SetInt("stats_counter_" + std::to_string(i), i);
        for (int i = 0; i < 1000; ++i)
            store->Protected().SetString("Table_" + std::to_string(i) + "_data", std::string(120, 'd'));
        // Reopen, as a game start does: the save is folded and loaded, the journal empty.
        store.reset();
        store = std::make_unique<sa::PreferenceStore>(o);
    }
    ~BenchStore() {
        store.reset();
        fs::remove_all(dir);
    }
};

std::vector<std::string> Keys(const char* prefix, int n) {
    std::vector<std::string> k;
    for (int i = 0; i < n; ++i) k.push_back(prefix + std::to_string(i));
    return k;
}

// Plain int writes to existing keys (the common case: money, counters, timers).
void BM_StoreBufferedSetInt(benchmark::State& state) {
    BenchStore b("setint");
    auto keys = Keys("stats_counter_", 1000);
    std::size_t i = 0;
    int v = 0;
    for (auto _ : state) {
        b.store->Plain().SetInt(keys[i], ++v);
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreBufferedSetInt);

// Protected string writes of a 120-byte document (a table's data).
void BM_StoreBufferedSetProtectedString(benchmark::State& state) {
    BenchStore b("setstring");
    auto keys = Keys("Table_", 1000);
    for (auto& k : keys) k += "_data";
    const std::string doc(120, 'x');
    std::size_t i = 0;
    for (auto _ : state) {
        b.store->Protected().SetString(keys[i], doc);
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreBufferedSetProtectedString);

// Writes with the frame's commit included: 1000 writes to 100 keys per frame, then Commit().
void BM_StoreWritesWithFrameCommit(benchmark::State& state) {
    BenchStore b("frames");
    auto keys = Keys("stats_counter_", 100);
    int v = 0;
    for (auto _ : state) {
        for (int w = 0; w < 1000; ++w) b.store->Plain().SetInt(keys[w % 100], ++v);
        b.store->Commit();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StoreWritesWithFrameCommit)->Unit(benchmark::kMicrosecond);

// One frame's commit of 100 changed keys: arg 0 = 100 plain ints; arg 1 = 50 plain ints and 50 protected
// 120-byte strings (each with its MAC). Only the Commit() is timed; 1 ms of "rest of the frame" follows
// each commit, as in the game, which is when the helper thread's WAL checkpoints complete. The mean
// includes the journal folds (one per 20,000 journal rows, here every 200 frames); p99 and max show them.
void BM_StoreCommit100ChangedKeys(benchmark::State& state) {
    BenchStore b(state.range(0) ? "commitmix" : "commitint");
    auto ints = Keys("stats_counter_", 100);
    auto docs = Keys("Table_", 50);
    for (auto& k : docs) k += "_data";
    std::string doc(120, 'x');
    std::vector<double> ms;
    int v = 0;
    for (auto _ : state) {
        ++v;
        if (state.range(0) == 0) {
            for (auto& k : ints) b.store->Plain().SetInt(k, v);
        } else {
            for (int i = 0; i < 50; ++i) b.store->Plain().SetInt(ints[i], v);
            doc[0] = static_cast<char>('a' + v % 26);
            for (auto& k : docs) b.store->Protected().SetString(k, doc);
        }
        auto t0 = std::chrono::steady_clock::now();
        bool ok = b.store->Commit();
        auto t1 = std::chrono::steady_clock::now();
        if (!ok) state.SkipWithError("commit failed");
        double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1e3);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!ms.empty()) {
        std::sort(ms.begin(), ms.end());
        state.counters["p50_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["max_ms"] = ms.back();
    }
}
BENCHMARK(BM_StoreCommit100ChangedKeys)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// Opening a save of 5000 keys (integrity check, MAC checks of 1000 protected values, load into memory).
void BM_StoreOpen5000Keys(benchmark::State& state) {
    fs::path dir;
    {
        BenchStore b("open");
        dir = b.dir;
        b.store->Close();
        fs::rename(b.dir, dir.string() + "-kept");
    }
    dir = dir.string() + "-kept";
    sa::StoreOptions o;
    o.dbPath = dir / "prefs.db";
    o.keyFilePath = dir / "prefs.key";
    for (auto _ : state) {
        sa::PreferenceStore s(o);
        benchmark::DoNotOptimize(s.Plain().GetInt("stats_counter_1"));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreOpen5000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
