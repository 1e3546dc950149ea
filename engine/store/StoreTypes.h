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

}  // namespace sa
