#pragma once
// The persistent preference store: two variants (plain, protected) in one key space, held in memory and
// committed to one SQLite file (WAL) in one transaction per frame. Main thread only; no locks.
//
//   sa::StoreOptions o;
//   o.dbPath = saveDir / "prefs.db";          // both paths come from the caller's settings
//   o.keyFilePath = saveDir / "prefs.key";
//   o.log = [](sa::StoreLogKind k, const std::string& m) { ... };
//   sa::PreferenceStore store(std::move(o));
//   store.Plain().SetInt("prop_money", 10);
//   store.Protected().SetLong("prop_bank", 1'000'000'000'000);
//   store.Commit();                             // the engine calls this at the end of every frame
//
// Every write reaches the in-memory maps at once (no SQL per write); Commit() writes only the keys that
// changed or were deleted since the last commit, as rows appended to a journal table in one transaction
// (folded into the main table at open, at close and every 20,000 journal rows). WAL mode with
// synchronous=NORMAL: a process killed at any moment loses at most the writes after its last Commit() and
// never corrupts the file. WAL checkpoints (the only fsyncs) run on a private helper thread, so a commit
// does not wait for the disk. All public calls belong to one thread (the main thread); no locks.
//
// Protected values carry an HMAC-SHA512-256 (libsodium crypto_auth) over key + type + value, keyed by a
// random key kept in the key file. A protected value whose MAC fails reads as absent (one log line each).
// A database that cannot be read or fails its integrity check is renamed aside
// ("<db>.corrupt-YYYYMMDD-HHMMSS", never deleted) and a fresh store starts; WasReset() tells the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Vec3.h"

namespace sa {

enum class StoreLogKind { Info, Warning, Error };
using StoreLogSink = std::function<void(StoreLogKind, const std::string&)>;

enum class StoreVariant : std::uint8_t { Plain = 0, Protected = 1 };
// The numbers are stored in the file: never renumber.
enum class StoreValueType : std::uint8_t { Int = 1, Float = 2, String = 3, Long = 4, Bool = 5, Vector3 = 6 };

const char* ToString(StoreVariant v);
const char* ToString(StoreValueType t);

struct StoreOptions {
    std::filesystem::path dbPath;       // the SQLite file; its folder is created if missing
    std::filesystem::path keyFilePath;  // the MAC key file (made on first run); required, never derived here
    StoreLogSink log;                   // empty: lines go to stderr
    bool checkIntegrity = true;         // PRAGMA quick_check at open
};

// One stored value, for listings (the dump-store debug command).
struct StoreEntry {
    std::string key;
    StoreVariant variant;
    StoreValueType type;
    std::string text;  // the value as text: numbers in shortest round-trip form, strings quoted and escaped
};

class PreferenceStore;

// The plain variant: int32, float32, string, stored in the clear. One type per key: a read with another
// type than the stored one gives the default; a write of another type replaces the value and its type.
class PlainPrefs {
  public:
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    float GetFloat(std::string_view key, float def = 0.f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;  // plain keys only
    void DeleteKey(std::string_view key);     // plain only

  private:
    friend class PreferenceStore;
    explicit PlainPrefs(PreferenceStore& s) : s_(s) {}
    PreferenceStore& s_;
};

// The protected variant: string, int64, bool, 3-vector, with a MAC. HasKey and DeleteKey cover both
// variants. GetString of a key held only by the plain variant as a string returns that value and moves it
// here (written protected, plain copy deleted); no other plain type migrates.
class ProtectedPrefs {
  public:
    std::string GetString(std::string_view key, std::string_view def = {});
    void SetString(std::string_view key, std::string_view value);
    std::int64_t GetLong(std::string_view key, std::int64_t def = 0) const;
    void SetLong(std::string_view key, std::int64_t value);
    bool GetBool(std::string_view key, bool def = false) const;
    void SetBool(std::string_view key, bool value);
    Vec3 GetVector3(std::string_view key, Vec3 def = {}) const;
    void SetVector3(std::string_view key, Vec3 value);
    bool HasKey(std::string_view key) const;  // either variant
    void DeleteKey(std::string_view key);     // both variants

  private:
    friend class PreferenceStore;
    explicit ProtectedPrefs(PreferenceStore& s) : s_(s) {}
    PreferenceStore& s_;
};

class PreferenceStore {
  public:
    // Opens (or creates) the store. Never fails for a bad file: a corrupt one is moved aside and a fresh
    // store starts; if no file can be used at all the store runs in memory only (IsPersistent() false).
    // Throws std::invalid_argument when dbPath or keyFilePath is empty.
    explicit PreferenceStore(StoreOptions options);
    ~PreferenceStore();  // commits and closes
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    PlainPrefs& Plain() { return plain_; }
    const PlainPrefs& Plain() const { return plain_; }
    ProtectedPrefs& Protected() { return protected_; }
    const ProtectedPrefs& Protected() const { return protected_; }

    // Writes every changed and deleted key since the last commit in one transaction. Nothing to write: no
    // SQL at all. Returns false when the changes could not be written (they stay pending and are retried
    // at the next commit) or the store is in memory only.
    bool Commit();
    // Commit, then close the file. Later writes stay in memory only; Close() twice is harmless.
    void Close();

    bool IsPersistent() const;                   // a file is open
    bool WasReset() const { return wasReset_; }  // the file was unusable at open and was moved aside
    const std::string& ResetMessage() const { return resetMessage_; }  // for the player; empty if none
    const std::filesystem::path& DbPath() const { return options_.dbPath; }

    std::vector<StoreEntry> ListEntries() const;  // sorted by key, then variant
    std::string DumpText() const;                 // one line per entry: "<variant> <type> <key> = <text>"
    void DeleteAll();                             // both variants; written at the next commit
    std::size_t PendingChanges() const;           // keys waiting for the next commit

    struct Impl;

  private:
    friend class PlainPrefs;
    friend class ProtectedPrefs;
    StoreOptions options_;
    std::unique_ptr<Impl> impl_;
    PlainPrefs plain_{*this};
    ProtectedPrefs protected_{*this};
    bool wasReset_ = false;
    std::string resetMessage_;
};

// The default save folder: $XDG_DATA_HOME (when absolute) or ~/.local/share, + "/space-agency". Creates
// the folders. A --save-dir override replaces it: pass it as saveDirOverride (empty: the default).
std::filesystem::path DefaultDataFolder();
std::filesystem::path ResolveDataFolder(const std::filesystem::path& saveDirOverride);

}  // namespace sa
