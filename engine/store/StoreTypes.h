#pragma once
// Small value types shared by the preference store's parts and its users.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace sa {

enum class StoreLogKind { Info, Warning, Error };
using StoreLogSink = std::function<void(StoreLogKind, const std::string&)>;

// Sends one line to the sink, or to stderr when there is none.
void StoreLog(const StoreLogSink& sink, StoreLogKind kind, const std::string& line);

enum class StoreVariant : std::uint8_t { Plain = 0, Protected = 1 };
// The numbers are stored in the file: never renumber.
enum class StoreValueType : std::uint8_t { Int = 1, Float = 2, String = 3, Long = 4, Bool = 5, Vector3 = 6 };

const char* ToString(StoreVariant v);
const char* ToString(StoreValueType t);

// The file operations of the store (database, journal, key and lock files) that a fault hook can fail.
enum class StoreFileOp { OpenRead, OpenWrite, Read, Write, Sync, Rename };
// Returns the errno to fail `op` on `file` with, or 0 to let it run. Tests use it to play broken disks
// and folders, which file modes cannot do for root.
using StoreFaultHook = std::function<int(StoreFileOp op, const std::filesystem::path& file)>;

// Why the store does not keep what is written (None while it does).
enum class StoreSaveProblem {
    None,
    ReadOnly,   // the save file or its folder cannot be written
    DiskFull,   // no space left for the save
    FileError,  // the save file cannot be opened or read (an input/output error, a folder in its place)
    KeyFile,    // the key file exists but cannot be read, so protected values cannot be checked or kept
    LockFile,   // the lock that keeps one game per save cannot be taken
};
const char* ToString(StoreSaveProblem p);

struct StoreOptions {
    std::filesystem::path dbPath;       // the SQLite file; its folder is created if missing
    std::filesystem::path keyFilePath;  // the MAC key file (made on first run); required, never derived here
    StoreLogSink log;                   // empty: lines go to stderr
    bool checkIntegrity = true;         // PRAGMA quick_check at open
    StoreFaultHook faults;              // empty: file operations run as they are
};

// One stored value, for listings (the dump-store debug command).
struct StoreEntry {
    std::string key;
    StoreVariant variant;
    StoreValueType type;
    std::string text;  // the value as text: numbers in shortest round-trip form, strings quoted and escaped
};

}  // namespace sa
