/*
 * Lets a test handle a preference store from both sides: through options that point it at files in
 * the test's folder, and directly on those files as raw bytes or SQL. The stores a test opens one
 * after another all log into the same list, which grows until the test clears it.
 */
#pragma once
// Shared pieces of the store tests: a fresh folder per test and a log recorder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "support/TestFolder.h"

namespace sa::storetest {

namespace fs = std::filesystem;

struct LogLine {
    StoreLogKind kind;
    std::string text;
};

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::FreshTestFolder("store");
        dbPath = dir / "prefs.db";
        keyPath = dir / "prefs.key";
    }
    void TearDown() override {
        // The folder of a failed test stays on disk, so its files can still be examined.
        if (!HasFailure()) fs::remove_all(dir);
    }

    StoreOptions Options() {
        StoreOptions o;
        o.dbPath = dbPath;
        o.keyFilePath = keyPath;
        // The callback holds a pointer to the fixture, so a store must not outlive the test that
        // made it.
        o.log = [this](StoreLogKind k, const std::string& m) { logs.push_back({k, m}); };
        return o;
    }

    std::vector<LogLine> LinesOf(StoreLogKind k) const {
        std::vector<LogLine> r;
        for (const auto& l : logs)
            if (l.kind == k) r.push_back(l);
        return r;
    }

    // Runs SQL on the file directly (the store must be closed).
    void Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        // sqlite3_open creates a missing file, which lets a test build a foreign database from
        // nothing.
        ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "") << " in " << sql;
        // The message was allocated by SQLite and must go back to it; on success it is null, which
        // sqlite3_free accepts.
        sqlite3_free(err);
        sqlite3_close(db);
    }

    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // Stream buffer iterators keep whitespace and zero bytes; a file that cannot be opened
        // gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> r;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) r.push_back(e.path());
        // Directory order is unspecified, and callers index into the result.
        std::sort(r.begin(), r.end());
        return r;
    }

    // The files moved aside under a "<prefix>" name, without their SQLite companions (-wal, -shm).
    std::vector<fs::path> MovedAside(const std::string& prefix) const {
        std::vector<fs::path> r;
        for (auto& p : FilesStartingWith(prefix)) {
            const std::string n = p.string();
            if (!n.ends_with("-wal") && !n.ends_with("-shm")) r.push_back(p);
        }
        return r;
    }

    fs::path dir, dbPath, keyPath;
    std::vector<LogLine> logs;
};

}  // namespace sa::storetest
