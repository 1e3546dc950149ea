#include "engine/store/PreferenceStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace sa {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kApplicationId = 0x53415053;  // "SAPS": marks a file as this store's
constexpr std::size_t kMacBytes = crypto_auth_hmacsha512256_BYTES;
constexpr std::size_t kKeyBytes = crypto_auth_hmacsha512256_KEYBYTES;
constexpr int kMaxRowLines = 10;  // individual log lines for bad rows at open; the rest are summed up
constexpr std::int64_t kFoldRows = 20000;  // journal rows that make a commit fold the journal into kv
constexpr int kCheckpointPages = 1000;     // WAL pages that ask the helper thread for a checkpoint
constexpr int kWalHardPages = 4000;        // WAL pages that make the commit checkpoint itself (a WAL that
                                           // the helper never finds idle, under endless writes)
constexpr int kCommitBusyMs = 20;          // another process holding the file: retry next frame

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class V>
using KeyMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

struct Slot {
    StoreValueType type = StoreValueType::Int;
    bool dirty = false;  // already in the dirty set of its variant
    std::int64_t n = 0;  // Int, Long, Bool
    float f[3] = {};     // Float (f[0]), Vector3
    std::string s;       // String
};

bool AllowedIn(StoreVariant v, StoreValueType t) {
    if (v == StoreVariant::Plain)
        return t == StoreValueType::Int || t == StoreValueType::Float || t == StoreValueType::String;
    return t == StoreValueType::String || t == StoreValueType::Long || t == StoreValueType::Bool ||
           t == StoreValueType::Vector3;
}

// Fixed size of a value's stored bytes; strings: any size (-1).
int FixedSize(StoreValueType t) {
    switch (t) {
        case StoreValueType::Int:
            return 4;
        case StoreValueType::Float:
            return 4;
        case StoreValueType::Long:
            return 8;
        case StoreValueType::Bool:
            return 1;
        case StoreValueType::Vector3:
            return 12;
        case StoreValueType::String:
            return -1;
    }
    return 0;
}

void PutU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t GetU32(const unsigned char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}

// The stored bytes of a non-string value, little-endian; returns the length.
std::size_t EncodeFixed(const Slot& s, unsigned char* out) {
    switch (s.type) {
        case StoreValueType::Int:
            PutU32(out, static_cast<std::uint32_t>(s.n));
            return 4;
        case StoreValueType::Float:
            PutU32(out, std::bit_cast<std::uint32_t>(s.f[0]));
            return 4;
        case StoreValueType::Long: {
            auto u = static_cast<std::uint64_t>(s.n);
            PutU32(out, static_cast<std::uint32_t>(u));
            PutU32(out + 4, static_cast<std::uint32_t>(u >> 32));
            return 8;
        }
        case StoreValueType::Bool:
            out[0] = s.n ? 1 : 0;
            return 1;
        case StoreValueType::Vector3:
            for (int i = 0; i < 3; ++i) PutU32(out + 4 * i, std::bit_cast<std::uint32_t>(s.f[i]));
            return 12;
        case StoreValueType::String:
            return 0;
    }
    return 0;
}

void DecodeFixed(Slot& s, const unsigned char* p) {
    switch (s.type) {
        case StoreValueType::Int:
            s.n = static_cast<std::int32_t>(GetU32(p));
            break;
        case StoreValueType::Float:
            s.f[0] = std::bit_cast<float>(GetU32(p));
            break;
        case StoreValueType::Long:
            s.n = static_cast<std::int64_t>(std::uint64_t(GetU32(p)) | (std::uint64_t(GetU32(p + 4)) << 32));
            break;
        case StoreValueType::Bool:
            s.n = p[0] ? 1 : 0;
            break;
        case StoreValueType::Vector3:
            for (int i = 0; i < 3; ++i) s.f[i] = std::bit_cast<float>(GetU32(p + 4 * i));
            break;
        case StoreValueType::String:
            break;
    }
}

std::string FloatText(float f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string Quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

std::string ValueText(const Slot& s) {
    switch (s.type) {
        case StoreValueType::Int:
        case StoreValueType::Long:
            return std::to_string(s.n);
        case StoreValueType::Float:
            return FloatText(s.f[0]);
        case StoreValueType::Bool:
            return s.n ? "true" : "false";
        case StoreValueType::Vector3:
            return "(" + FloatText(s.f[0]) + ", " + FloatText(s.f[1]) + ", " + FloatText(s.f[2]) + ")";
        case StoreValueType::String:
            return Quote(s.s);
    }
    return {};
}

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path r = p;
    r += std::string(suffix);
    return r;
}

// Renames `file` (and its SQLite companions) to "<file>.corrupt-<date>" (or ".corrupt-<date>-N" when
// taken). Returns the new name of the main file, or an empty path (with `error`) when it could not.
fs::path MoveAside(const fs::path& file, std::string& error) {
    std::error_code ec;
    std::string base = ".corrupt-" + Timestamp();
    fs::path target = WithSuffix(file, base);
    for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec); ++n)
        target = WithSuffix(file, base + "-" + std::to_string(n));
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        fs::path c = WithSuffix(file, companion);
        if (fs::exists(c, ec)) fs::rename(c, WithSuffix(target, companion), ec);
    }
    return target;
}

// An empty file or one with SQLite's header; anything else is not ours to open.
bool LooksLikeSqlite(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return true;  // missing: SQLite creates it
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == 0 || (in.gcount() == 16 && std::memcmp(head, "SQLite format 3", 16) == 0);
}

enum class OpenResult { Ok, Corrupt, Failed };

OpenResult Classify(int rc) {
    int primary = rc & 0xff;
    return (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) ? OpenResult::Corrupt : OpenResult::Failed;
}

}  // namespace

const char* ToString(StoreVariant v) {
    return v == StoreVariant::Plain ? "plain" : "protected";
}

const char* ToString(StoreValueType t) {
    switch (t) {
        case StoreValueType::Int:
            return "int";
        case StoreValueType::Float:
            return "float";
        case StoreValueType::String:
            return "string";
        case StoreValueType::Long:
            return "long";
        case StoreValueType::Bool:
            return "bool";
        case StoreValueType::Vector3:
            return "vector3";
    }
    return "?";
}

// The file holds two tables: `kv`, the folded values (one row per variant and key), and `log`, the journal
// of commits since the last fold (one row per changed key, appended in order; type 0 marks a deletion).
// A frame's commit only appends to `log`, which touches a few pages at the end of one table instead of a
// page per changed key; the journal is folded into `kv` at open, at close, and when it grows past
// kFoldRows. What the file means is always `kv` with `log` applied in order of `seq`. A fold writes the
// in-memory value (or absence) of every key that has journal rows, then empties the journal; the memory
// equals the file's meaning whenever a fold runs (at open after loading, or inside a commit).
//
// WAL checkpoints (which fsync) run on a helper thread with its own connection, so a frame's commit never
// waits for the disk; the store itself is still used from one thread only.
struct PreferenceStore::Impl {
    StoreLogSink log;
    KeyMap<Slot> maps[2];
    KeySet dirty[2];      // keys written or deleted since the last commit
    KeySet invalid[2];    // keys whose newest row in the file failed its checks (not in memory)
    KeySet journaled[2];  // keys with rows in `log`
    bool deleteAll = false;
    bool commitFailing = false;
    std::int64_t logRows = 0;  // rows in `log`

    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* append = nullptr;     // INSERT INTO log
    sqlite3_stmt* upsert = nullptr;     // fold: INSERT INTO kv ... ON CONFLICT
    sqlite3_stmt* remove = nullptr;     // fold: DELETE FROM kv WHERE
    sqlite3_stmt* clearLog = nullptr;   // DELETE FROM log
    sqlite3_stmt* removeAll = nullptr;  // DELETE FROM kv

    crypto_auth_hmacsha512256_state macBase{};  // the HMAC state after the key, copied per value

    // The checkpoint helper.
    sqlite3* ckptDb = nullptr;
    std::thread ckptThread;
    std::mutex ckptMutex;
    std::condition_variable ckptWake;
    bool ckptRequested = false;
    bool ckptStop = false;

    ~Impl() { CloseDb(); }

    void Log(StoreLogKind k, const std::string& m) const {
        if (log) {
            log(k, m);
        } else {
            const char* tag = k == StoreLogKind::Error     ? "error"
                              : k == StoreLogKind::Warning ? "warning"
                                                           : "info";
            std::fprintf(stderr, "[store] %s: %s\n", tag, m.c_str());
        }
    }

    // ---- in-memory view ----
    const Slot* Find(StoreVariant v, std::string_view key) const {
        const auto& m = maps[static_cast<int>(v)];
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }

    Slot& Write(StoreVariant v, std::string_view key, StoreValueType t) {
        int vi = static_cast<int>(v);
        auto& m = maps[vi];
        auto it = m.find(key);
        if (it == m.end()) it = m.emplace(std::string(key), Slot{}).first;
        Slot& s = it->second;
        if (s.type == StoreValueType::String && t != StoreValueType::String) std::string().swap(s.s);
        s.type = t;
        if (!s.dirty) {
            s.dirty = true;
            dirty[vi].emplace(it->first);
        }
        return s;
    }

    void Erase(StoreVariant v, std::string_view key) {
        int vi = static_cast<int>(v);
        auto& m = maps[vi];
        auto it = m.find(key);
        if (it != m.end()) {
            if (!it->second.dirty) dirty[vi].emplace(it->first);
            m.erase(it);
        }
        auto bad = invalid[vi].find(key);
        if (bad != invalid[vi].end()) {
            dirty[vi].emplace(*bad);
            invalid[vi].erase(bad);
        }
    }

    // ---- protection ----
    void Mac(std::string_view key, StoreValueType t, const unsigned char* value, std::size_t n,
             unsigned char out[kMacBytes]) const {
        crypto_auth_hmacsha512256_state st = macBase;
        unsigned char head[4];
        PutU32(head, static_cast<std::uint32_t>(key.size()));
        crypto_auth_hmacsha512256_update(&st, head, sizeof head);
        crypto_auth_hmacsha512256_update(&st, reinterpret_cast<const unsigned char*>(key.data()), key.size());
        auto tb = static_cast<unsigned char>(t);
        crypto_auth_hmacsha512256_update(&st, &tb, 1);
        crypto_auth_hmacsha512256_update(&st, value, n);
        crypto_auth_hmacsha512256_final(&st, out);
    }

    void LoadOrCreateKey(const fs::path& path) {
        unsigned char key[kKeyBytes];
        bool have = false;
        std::error_code ec;
        if (fs::exists(path, ec)) {
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (in.bad() || !in.is_open()) {
                Log(StoreLogKind::Error, "Cannot read the store key file " + path.string() +
                                             "; protected values will read as absent this run");
            } else if (bytes.size() != kKeyBytes) {
                std::string err;
                fs::path aside = MoveAside(path, err);
                Log(StoreLogKind::Error, "The store key file " + path.string() + " is damaged (" +
                                             std::to_string(bytes.size()) + " bytes); " +
                                             (aside.empty() ? "could not move it aside: " + err
                                                            : "moved aside as " + aside.string()) +
                                             "; a new key is made and protected values will read as absent");
            } else {
                std::memcpy(key, bytes.data(), kKeyBytes);
                have = true;
            }
        }
        if (!have) {
            crypto_auth_hmacsha512256_keygen(key);
            if (!fs::exists(path, ec)) {
                std::string err = WriteKeyFile(path, key);
                if (!err.empty())
                    Log(StoreLogKind::Error,
                        "Cannot write the store key file " + path.string() + ": " + err +
                            "; protected values written this run will not verify next run");
            }
        }
        crypto_auth_hmacsha512256_init(&macBase, key, kKeyBytes);
        sodium_memzero(key, sizeof key);
    }

    static std::string WriteKeyFile(const fs::path& path, const unsigned char* key) {
        std::error_code ec;
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        fs::path tmp = WithSuffix(path, ".tmp");
        int fd = ::open(tmp.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return std::strerror(errno);
        bool ok = ::write(fd, key, kKeyBytes) == static_cast<ssize_t>(kKeyBytes) && ::fsync(fd) == 0;
        std::string err = ok ? "" : std::strerror(errno);
        ::close(fd);
        if (ok) {
            fs::rename(tmp, path, ec);
            if (ec) err = ec.message();
        }
        if (!err.empty()) fs::remove(tmp, ec);
        return err;
    }

    // ---- checkpoints ----
    static int OnWal(void* self, sqlite3* db, const char*, int pages) {
        if (pages >= kWalHardPages)  // the helper never found the WAL idle: checkpoint here so it restarts
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        else if (pages >= kCheckpointPages)
            static_cast<Impl*>(self)->RequestCheckpoint();
        return SQLITE_OK;
    }

    void RequestCheckpoint() {
        {
            std::lock_guard<std::mutex> lock(ckptMutex);
            if (ckptRequested) return;
            ckptRequested = true;
        }
        ckptWake.notify_one();
    }

    void StartCheckpointer(const fs::path& path) {
        int rc = sqlite3_open_v2(path.c_str(), &ckptDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // A first read puts the new connection's pager in WAL mode; until then checkpoints do nothing.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(ckptDb, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(ckptDb, 100);
            try {
                ckptStop = false;
                ckptThread = std::thread([this] { CheckpointLoop(); });
                sqlite3_wal_hook(db, &Impl::OnWal, this);  // replaces the automatic checkpoint
                return;
            } catch (const std::system_error&) {
            }
        }
        sqlite3_close_v2(ckptDb);
        ckptDb = nullptr;
        sqlite3_wal_autocheckpoint(db, kCheckpointPages);  // fall back to checkpoints inside commits
    }

    void CheckpointLoop() {
        std::unique_lock<std::mutex> lock(ckptMutex);
        for (;;) {
            ckptWake.wait(lock, [this] { return ckptRequested || ckptStop; });
            if (ckptStop) return;
            ckptRequested = false;
            lock.unlock();
            // Passes until one finds nothing new, so that the next commit can restart the WAL from its
            // start (it only does when the whole WAL is in the file); frames written meanwhile are few.
            for (int pass = 0; pass < 8; ++pass) {
                int walFrames = 0, done = 0;
                int rc =
                    sqlite3_wal_checkpoint_v2(ckptDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &done);
                if (rc != SQLITE_OK || walFrames == done || ckptStop) break;
            }
            lock.lock();
        }
    }

    void StopCheckpointer() {
        if (!ckptThread.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(ckptMutex);
            ckptStop = true;
        }
        ckptWake.notify_one();
        ckptThread.join();
        sqlite3_close_v2(ckptDb);
        ckptDb = nullptr;
    }

    // ---- file ----
    void CloseDb() {
        StopCheckpointer();
        for (sqlite3_stmt** st :
             {&begin, &commit, &rollback, &append, &upsert, &remove, &clearLog, &removeAll}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    void ClearMemory() {
        for (int v = 0; v < 2; ++v) {
            maps[v].clear();
            dirty[v].clear();
            invalid[v].clear();
            journaled[v].clear();
        }
        deleteAll = false;
        logRows = 0;
    }

    // Runs one statement; gives each row to `row` (may be empty). Returns the SQLite code.
    int Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (row) row(st);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    std::string Err() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    OpenResult Open(const fs::path& path, bool checkIntegrity, std::string& reason) {
        int rc = sqlite3_open_v2(path.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        auto fail = [&](int code, std::string why) {
            reason = std::move(why);
            CloseDb();
            ClearMemory();
            return Classify(code);
        };
        if (rc != SQLITE_OK) return fail(rc, Err());
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // Until the file is known good, closing must not fold its WAL into it nor delete the WAL: a file
        // moved aside keeps all its parts as they were.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (!LooksLikeSqlite(path)) return fail(SQLITE_NOTADB, "file is not a database");

        if (checkIntegrity) {
            std::string first;
            int lines = 0;
            rc = Exec("PRAGMA quick_check(5)", [&](sqlite3_stmt* st) {
                if (lines++ == 0)
                    if (auto* t = sqlite3_column_text(st, 0)) first = reinterpret_cast<const char*>(t);
            });
            if (rc != SQLITE_OK) return fail(rc, Err());
            if (first != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + first);
        }

        int appId = 0, version = 0, tables = 0, ours = 0;
        auto intOf = [](int& out) { return [&out](sqlite3_stmt* st) { out = sqlite3_column_int(st, 0); }; };
        if ((rc = Exec("PRAGMA application_id", intOf(appId))) != SQLITE_OK) return fail(rc, Err());
        if ((rc = Exec("PRAGMA user_version", intOf(version))) != SQLITE_OK) return fail(rc, Err());
        if ((rc = Exec("SELECT count(*) FROM sqlite_schema", intOf(tables))) != SQLITE_OK)
            return fail(rc, Err());
        if ((rc = Exec("SELECT count(*) FROM sqlite_schema WHERE type='table' AND name IN ('kv', 'log')",
                       intOf(ours))) != SQLITE_OK)
            return fail(rc, Err());
        const bool fresh = tables == 0 && appId == 0;
        if (!fresh && (appId != kApplicationId || ours != 2))
            return fail(SQLITE_NOTADB, "not a preference store file");
        if (!fresh && version != kSchemaVersion)
            return fail(SQLITE_NOTADB, "unknown store format version " + std::to_string(version));

        std::string mode;
        rc = Exec("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) {
            if (auto* t = sqlite3_column_text(st, 0)) mode = reinterpret_cast<const char*>(t);
        });
        if (rc != SQLITE_OK) return fail(rc, Err());
        if (mode != "wal")
            Log(StoreLogKind::Warning, "The store file does not use WAL (journal mode " + mode + ")");
        if ((rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, Err());
        Exec("PRAGMA journal_size_limit=4194304");
        // Some builds (Debian's) zero every freed page; emptying the journal would then rewrite all of it.
        Exec("PRAGMA secure_delete=OFF");

        if (fresh) {
            const std::string create =
                "BEGIN IMMEDIATE;"
                "CREATE TABLE kv(variant INTEGER NOT NULL, key TEXT NOT NULL, type INTEGER NOT NULL,"
                " value BLOB NOT NULL, mac BLOB, PRIMARY KEY(variant, key)) WITHOUT ROWID;"
                "CREATE TABLE log(seq INTEGER PRIMARY KEY, variant INTEGER NOT NULL, key TEXT NOT NULL,"
                " type INTEGER NOT NULL, value BLOB, mac BLOB);"
                "PRAGMA application_id=" +
                std::to_string(kApplicationId) +
                ";"
                "PRAGMA user_version=" +
                std::to_string(kSchemaVersion) +
                ";"
                "COMMIT;";
            rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc, Err());
        }

        struct {
            sqlite3_stmt** st;
            const char* sql;
        } stmts[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&append, "INSERT INTO log(variant, key, type, value, mac) VALUES(?1, ?2, ?3, ?4, ?5)"},
            {&upsert,
             "INSERT INTO kv(variant, key, type, value, mac) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(variant, "
             "key)"
             " DO UPDATE SET type=excluded.type, value=excluded.value, mac=excluded.mac"},
            {&remove, "DELETE FROM kv WHERE variant=?1 AND key=?2"},
            {&clearLog, "DELETE FROM log"},
            {&removeAll, "DELETE FROM kv"},
        };
        for (auto& s : stmts) {
            rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr);
            // Our tables exist, so a statement that does not prepare means a foreign table shape.
            if (rc != SQLITE_OK) return fail((rc & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : rc, Err());
        }

        int badRows = 0;
        if ((rc = LoadRows("SELECT variant, key, type, value, mac FROM kv", false, badRows)) != SQLITE_OK ||
            (rc = LoadRows("SELECT variant, key, type, value, mac FROM log ORDER BY seq", true, badRows)) !=
                SQLITE_OK)
            return fail(rc, Err());
        if (badRows > kMaxRowLines)
            Log(StoreLogKind::Warning,
                "... and " + std::to_string(badRows - kMaxRowLines) + " more stored values read as absent");
        // Fold the journal a killed run left; if that cannot be done now, it stays and is folded later.
        if (logRows > 0) {
            rc = FoldInTransaction();
            if (Classify(rc) == OpenResult::Corrupt) return fail(rc, Err());
        }

        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        sqlite3_busy_timeout(db, kCommitBusyMs);
        StartCheckpointer(path);
        return OpenResult::Ok;
    }

    // Reads the rows of kv, or of log in order (where type 0 deletes), into memory, checking each.
    int LoadRows(const char* sql, bool journal, int& badRows) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
        auto bad = [&](const std::string& line) {
            if (++badRows <= kMaxRowLines) Log(StoreLogKind::Warning, line);
        };
        unsigned char mac[kMacBytes];
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            int vi = sqlite3_column_int(st, 0);
            auto* kp = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            std::string key(kp ? kp : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
            int ti = sqlite3_column_int(st, 2);
            auto* vp = static_cast<const unsigned char*>(sqlite3_column_blob(st, 3));
            auto vn = static_cast<std::size_t>(sqlite3_column_bytes(st, 3));
            if (vn == 0) vp = reinterpret_cast<const unsigned char*>("");
            if (vi != 0 && vi != 1) {
                bad("Stored value " + Quote(key) + " has an unknown variant " + std::to_string(vi) +
                    "; ignored");
                continue;
            }
            if (journal) {
                ++logRows;
                journaled[vi].insert(key);
            }
            if (journal && ti == 0) {  // a deletion
                maps[vi].erase(key);
                invalid[vi].erase(key);
                continue;
            }
            auto v = static_cast<StoreVariant>(vi);
            auto t = static_cast<StoreValueType>(ti);
            bool ok = ti >= 1 && ti <= 6 && AllowedIn(v, t) &&
                      (FixedSize(t) < 0 || FixedSize(t) == int(vn)) &&
                      sqlite3_column_type(st, 3) != SQLITE_NULL;
            if (!ok) {
                bad(std::string("Stored ") + ToString(v) + " value " + Quote(key) +
                    " is malformed; it reads as absent");
            } else if (v == StoreVariant::Protected) {
                auto* mp = static_cast<const unsigned char*>(sqlite3_column_blob(st, 4));
                ok = false;
                if (mp && sqlite3_column_bytes(st, 4) == int(kMacBytes)) {
                    Mac(key, t, vp, vn, mac);
                    ok = crypto_verify_32(mac, mp) == 0;
                }
                if (!ok)
                    bad("Protected value " + Quote(key) + " failed its integrity check; it reads as absent");
            }
            if (!ok) {
                maps[vi].erase(key);
                invalid[vi].insert(std::move(key));
                continue;
            }
            Slot s;
            s.type = t;
            if (t == StoreValueType::String)
                s.s.assign(reinterpret_cast<const char*>(vp), vn);
            else
                DecodeFixed(s, vp);
            invalid[vi].erase(key);
            maps[vi].insert_or_assign(std::move(key), std::move(s));
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    static bool Step(sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    // Binds a slot's stored bytes (and for protected values its MAC) to `st` at ?3, ?4, ?5.
    void BindValue(sqlite3_stmt* st, int vi, const std::string& key, const Slot& s, unsigned char* fixed,
                   unsigned char* mac) const {
        const unsigned char* vp = fixed;
        std::size_t vn;
        if (s.type == StoreValueType::String) {
            vp = reinterpret_cast<const unsigned char*>(s.s.data());
            vn = s.s.size();
        } else {
            vn = EncodeFixed(s, fixed);
        }
        sqlite3_bind_int(st, 3, static_cast<int>(s.type));
        sqlite3_bind_blob(st, 4, vp, int(vn), SQLITE_STATIC);
        if (vi == static_cast<int>(StoreVariant::Protected)) {
            Mac(key, s.type, vp, vn, mac);
            sqlite3_bind_blob(st, 5, mac, int(kMacBytes), SQLITE_STATIC);
        } else {
            sqlite3_bind_null(st, 5);
        }
    }

    // Folds the journal into kv inside the caller's transaction: each key with journal rows (or written in
    // this transaction) gets its in-memory value, or loses its row when memory has none. Returns the code.
    int Fold() {
        unsigned char fixed[16];
        unsigned char mac[kMacBytes];
        for (int vi = 0; vi < 2; ++vi) {
            for (const KeySet* set : {&journaled[vi], &dirty[vi]}) {
                for (const std::string& key : *set) {
                    if (set == &dirty[vi] && journaled[vi].contains(key)) continue;
                    auto it = maps[vi].find(key);
                    sqlite3_stmt* st = it == maps[vi].end() ? remove : upsert;
                    sqlite3_bind_int(st, 1, vi);
                    sqlite3_bind_text(st, 2, key.data(), int(key.size()), SQLITE_STATIC);
                    if (it != maps[vi].end()) BindValue(st, vi, key, it->second, fixed, mac);
                    int rc = sqlite3_step(st);
                    sqlite3_reset(st);
                    if (rc != SQLITE_DONE) return rc;
                }
            }
        }
        int rc = sqlite3_step(clearLog);
        sqlite3_reset(clearLog);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int FoldInTransaction() {
        int rc = sqlite3_step(begin);
        sqlite3_reset(begin);
        if (rc == SQLITE_DONE) rc = Fold();
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(commit);
            sqlite3_reset(commit);
            if (rc == SQLITE_DONE) {
                logRows = 0;
                journaled[0].clear();
                journaled[1].clear();
                return SQLITE_OK;
            }
        }
        const std::string why = Err();
        if (sqlite3_get_autocommit(db) == 0) Step(rollback);
        Log(StoreLogKind::Warning, "Could not fold the store journal (" + why + "); it is kept");
        return rc;
    }

    // Closing: commit what is pending and fold the journal, so the file is kv alone.
    void Finish() {
        if (Commit() && logRows > 0) FoldInTransaction();
    }

    bool Commit() {
        if (!db) return false;
        if (!deleteAll && dirty[0].empty() && dirty[1].empty()) return true;
        bool ok = Step(begin);
        if (ok && deleteAll) ok = Step(removeAll) && Step(clearLog);
        std::int64_t appended = 0;
        unsigned char fixed[16];
        unsigned char mac[kMacBytes];
        for (int vi = 0; vi < 2 && ok; ++vi) {
            for (const std::string& key : dirty[vi]) {
                sqlite3_bind_int(append, 1, vi);
                sqlite3_bind_text(append, 2, key.data(), int(key.size()), SQLITE_STATIC);
                auto it = maps[vi].find(key);
                if (it == maps[vi].end()) {
                    sqlite3_bind_int(append, 3, 0);
                    sqlite3_bind_null(append, 4);
                    sqlite3_bind_null(append, 5);
                } else {
                    BindValue(append, vi, key, it->second, fixed, mac);
                }
                ok = Step(append);
                ++appended;
                if (!ok) break;
            }
        }
        const std::int64_t rowsAfter = (deleteAll ? 0 : logRows) + appended;
        bool folded = false;
        if (ok && rowsAfter >= kFoldRows) {
            ok = Fold() == SQLITE_OK;
            folded = true;
        }
        if (ok) ok = Step(commit);
        if (!ok) {
            std::string why = Err();
            if (sqlite3_get_autocommit(db) == 0) Step(rollback);
            if (!commitFailing)
                Log(StoreLogKind::Error, "Could not save the preference store (" + why +
                                             "); the changes are kept and retried every frame");
            commitFailing = true;
            return false;
        }
        logRows = folded ? 0 : rowsAfter;
        for (int vi = 0; vi < 2; ++vi) {
            if (deleteAll || folded) journaled[vi].clear();
            if (deleteAll) invalid[vi].clear();
            for (const std::string& key : dirty[vi]) {
                auto it = maps[vi].find(key);
                if (it != maps[vi].end()) it->second.dirty = false;
                invalid[vi].erase(key);
                if (!folded) journaled[vi].insert(key);
            }
            dirty[vi].clear();
        }
        deleteAll = false;
        if (commitFailing) Log(StoreLogKind::Info, "The preference store saves again");
        commitFailing = false;
        return true;
    }
};

// ---------------------------------------------------------------------------------------------------------
PreferenceStore::PreferenceStore(StoreOptions options) : options_(std::move(options)), impl_(new Impl) {
    if (options_.dbPath.empty()) throw std::invalid_argument("PreferenceStore: dbPath is empty");
    if (options_.keyFilePath.empty()) throw std::invalid_argument("PreferenceStore: keyFilePath is empty");
    if (sodium_init() < 0) throw std::runtime_error("PreferenceStore: libsodium failed to start");
    Impl& im = *impl_;
    im.log = options_.log;

    std::error_code ec;
    if (options_.dbPath.has_parent_path()) fs::create_directories(options_.dbPath.parent_path(), ec);
    im.LoadOrCreateKey(options_.keyFilePath);

    std::string reason;
    OpenResult r = im.Open(options_.dbPath, options_.checkIntegrity, reason);
    if (r == OpenResult::Corrupt) {
        std::string err;
        fs::path aside = MoveAside(options_.dbPath, err);
        if (aside.empty()) {
            im.Log(StoreLogKind::Error, "The preference store " + options_.dbPath.string() +
                                            " is unreadable (" + reason + ") and could not be moved aside (" +
                                            err + "); playing without saving");
            return;
        }
        wasReset_ = true;
        resetMessage_ =
            "Your saved game could not be read, so a new game has started. The old save was kept as " +
            aside.filename().string() + ".";
        im.Log(StoreLogKind::Error, "The preference store " + options_.dbPath.string() + " was unreadable (" +
                                        reason + "); moved it aside as " + aside.string() +
                                        " and started a fresh store");
        r = im.Open(options_.dbPath, options_.checkIntegrity, reason);
    }
    if (r != OpenResult::Ok)
        im.Log(StoreLogKind::Error, "Cannot open the preference store " + options_.dbPath.string() + " (" +
                                        reason + "); playing without saving");
}

PreferenceStore::~PreferenceStore() {
    Close();
}

bool PreferenceStore::Commit() {
    return impl_->Commit();
}

void PreferenceStore::Close() {
    if (!impl_->db) return;
    impl_->Finish();
    impl_->CloseDb();
}

bool PreferenceStore::IsPersistent() const {
    return impl_->db != nullptr;
}

std::vector<StoreEntry> PreferenceStore::ListEntries() const {
    std::vector<StoreEntry> out;
    out.reserve(impl_->maps[0].size() + impl_->maps[1].size());
    for (int vi = 0; vi < 2; ++vi)
        for (const auto& [key, slot] : impl_->maps[vi])
            out.push_back({key, static_cast<StoreVariant>(vi), slot.type, ValueText(slot)});
    std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) {
        return a.key != b.key ? a.key < b.key : a.variant < b.variant;
    });
    return out;
}

std::string PreferenceStore::DumpText() const {
    std::string out;
    for (const StoreEntry& e : ListEntries()) {
        std::string v = ToString(e.variant), t = ToString(e.type);
        v.resize(std::max<std::size_t>(v.size(), 9), ' ');
        t.resize(std::max<std::size_t>(t.size(), 7), ' ');
        out += v + " " + t + " " + e.key + " = " + e.text + "\n";
    }
    return out;
}

void PreferenceStore::DeleteAll() {
    Impl& im = *impl_;
    for (int vi = 0; vi < 2; ++vi) {
        im.maps[vi].clear();
        im.dirty[vi].clear();
        im.invalid[vi].clear();
        im.journaled[vi].clear();  // the commit empties the journal too
    }
    im.deleteAll = true;
}

std::size_t PreferenceStore::PendingChanges() const {
    return impl_->dirty[0].size() + impl_->dirty[1].size() + (impl_->deleteAll ? 1 : 0);
}

// ---- plain ----
namespace {
constexpr StoreVariant kPlain = StoreVariant::Plain;
constexpr StoreVariant kProt = StoreVariant::Protected;
}  // namespace

std::int32_t PlainPrefs::GetInt(std::string_view key, std::int32_t def) const {
    const Slot* s = s_.impl_->Find(kPlain, key);
    return s && s->type == StoreValueType::Int ? static_cast<std::int32_t>(s->n) : def;
}
void PlainPrefs::SetInt(std::string_view key, std::int32_t value) {
    s_.impl_->Write(kPlain, key, StoreValueType::Int).n = value;
}
float PlainPrefs::GetFloat(std::string_view key, float def) const {
    const Slot* s = s_.impl_->Find(kPlain, key);
    return s && s->type == StoreValueType::Float ? s->f[0] : def;
}
void PlainPrefs::SetFloat(std::string_view key, float value) {
    s_.impl_->Write(kPlain, key, StoreValueType::Float).f[0] = value;
}
std::string PlainPrefs::GetString(std::string_view key, std::string_view def) const {
    const Slot* s = s_.impl_->Find(kPlain, key);
    return s && s->type == StoreValueType::String ? s->s : std::string(def);
}
void PlainPrefs::SetString(std::string_view key, std::string_view value) {
    s_.impl_->Write(kPlain, key, StoreValueType::String).s.assign(value);
}
bool PlainPrefs::HasKey(std::string_view key) const {
    return s_.impl_->Find(kPlain, key) != nullptr;
}
void PlainPrefs::DeleteKey(std::string_view key) {
    s_.impl_->Erase(kPlain, key);
}

// ---- protected ----
std::string ProtectedPrefs::GetString(std::string_view key, std::string_view def) {
    PreferenceStore::Impl& im = *s_.impl_;
    if (const Slot* s = im.Find(kProt, key))
        return s->type == StoreValueType::String ? s->s : std::string(def);
    auto it = im.maps[0].find(key);
    if (it == im.maps[0].end() || it->second.type != StoreValueType::String) return std::string(def);
    // Migration on read: the plain-only string moves to the protected variant.
    std::string value = std::move(it->second.s);
    im.Erase(kPlain, key);
    im.Write(kProt, key, StoreValueType::String).s = value;
    return value;
}
void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
    s_.impl_->Write(kProt, key, StoreValueType::String).s.assign(value);
}
std::int64_t ProtectedPrefs::GetLong(std::string_view key, std::int64_t def) const {
    const Slot* s = s_.impl_->Find(kProt, key);
    return s && s->type == StoreValueType::Long ? s->n : def;
}
void ProtectedPrefs::SetLong(std::string_view key, std::int64_t value) {
    s_.impl_->Write(kProt, key, StoreValueType::Long).n = value;
}
bool ProtectedPrefs::GetBool(std::string_view key, bool def) const {
    const Slot* s = s_.impl_->Find(kProt, key);
    return s && s->type == StoreValueType::Bool ? s->n != 0 : def;
}
void ProtectedPrefs::SetBool(std::string_view key, bool value) {
    s_.impl_->Write(kProt, key, StoreValueType::Bool).n = value ? 1 : 0;
}
Vec3 ProtectedPrefs::GetVector3(std::string_view key, Vec3 def) const {
    const Slot* s = s_.impl_->Find(kProt, key);
    return s && s->type == StoreValueType::Vector3 ? Vec3(s->f[0], s->f[1], s->f[2]) : def;
}
void ProtectedPrefs::SetVector3(std::string_view key, Vec3 value) {
    Slot& s = s_.impl_->Write(kProt, key, StoreValueType::Vector3);
    s.f[0] = value.x;
    s.f[1] = value.y;
    s.f[2] = value.z;
}
bool ProtectedPrefs::HasKey(std::string_view key) const {
    return s_.impl_->Find(kProt, key) != nullptr || s_.impl_->Find(kPlain, key) != nullptr;
}
void ProtectedPrefs::DeleteKey(std::string_view key) {
    s_.impl_->Erase(kProt, key);
    s_.impl_->Erase(kPlain, key);
}

}  // namespace sa
