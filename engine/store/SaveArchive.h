#pragma once
// A whole save in one file, to carry it to another device: every key of both variants with its type,
// a format version, the date it was made and a SHA-256 checksum of its entries.
//
//   line 1: {"format":"space-agency save","version":1,"exported":"2026-12-25T01:30:00Z","game":"0.1.0",
//            "entries":N,"bytes":B,"sha256":"<hex of the B bytes that follow>"}
//   then:   [ {"key":"prop_money","store":"plain","type":"int","value":10}, ... ]
//
// Floats are written as their shortest text (also "nan", "inf"), so they come back bit for bit; a string
// that is not UTF-8 is written as {"base64": "..."}. Protected values leave the store as they were read
// (their MACs checked at open: a value that failed reads as absent and is not exported) and are signed
// again with the key file of the store they are imported into. The checksum finds damage, not tampering:
// a file any device may import can carry no secret.
//
// A file is outside input: Read() checks all of it (size, header, checksum, every entry's key, store,
// type and value, no key twice) before anything is changed, and takes no path from it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreMemory.h"

namespace sa {

class PreferenceStore;

enum class SaveArchiveProblem {
    None,
    Unreadable,    // the file cannot be read (missing, a folder, no permission)
    TooLarge,      // larger than any save
    Foreign,       // not a save file of this game
    NewerVersion,  // made by a newer version of the game
    Damaged,       // truncated or changed since it was written (checksum, sizes)
    BadContent,    // a save file whose entries are not what a store can hold
    WriteFailed,   // the file (or the copy kept aside) cannot be written
};
const char* ToString(SaveArchiveProblem p);

struct SaveArchiveEntry {
    std::string key;
    StoreVariant variant = StoreVariant::Plain;
    StoreSlot value;
};

struct SaveArchiveContents {
    int version = 0;
    std::string exported;     // UTC, "YYYY-MM-DDTHH:MM:SSZ"
    std::string gameVersion;  // what the exporting game said it was; shown, never trusted
    std::vector<SaveArchiveEntry> entries;  // sorted by key, then store
};

class SaveArchive {
  public:
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMaxFileBytes = 256u << 20;
    static constexpr std::size_t kMaxEntries = 2'000'000;
    static constexpr std::size_t kMaxKeyBytes = 1024;
    static constexpr std::size_t kMaxStringBytes = 64u << 20;

    // The store's whole content as the file's text; `exported` as for SaveArchiveContents.
    static std::string Write(const PreferenceStore& store, std::string_view gameVersion, std::string_view exported);
    // Checks every byte of `text`; fills `out` only when the whole file is good.
    static SaveArchiveProblem Read(std::string_view text, SaveArchiveContents& out, std::string& detail);

    // Writes the store to `file` (through "<file>.tmp", synced, then renamed: never half a file).
    static SaveArchiveProblem ExportToFile(const PreferenceStore& store, const std::filesystem::path& file,
                                           std::string_view gameVersion, std::string& detail);
    static SaveArchiveProblem ReadFile(const std::filesystem::path& file, SaveArchiveContents& out,
                                       std::string& detail);
    // Replaces everything in the store by the contents and commits. The caller has checked them (Read).
    static bool Apply(PreferenceStore& store, const SaveArchiveContents& contents);

    // Writes the store's current content to "prefs.before-import-YYYYMMDD-HHMMSS.save" (local time; "-N"
    // added when taken) in `folder`, before an import replaces it.
    static SaveArchiveProblem KeepAside(const PreferenceStore& store, const std::filesystem::path& folder,
                                        std::string_view gameVersion, std::filesystem::path& keptAs,
                                        std::string& detail);
    // Imports `file` into the store: reads and checks it, keeps the store's current content aside as an
    // archive ("prefs.before-import-YYYYMMDD-HHMMSS.save", local time, in `asideFolder`), then applies it. Nothing changes unless every step before the apply worked. `keptAs` names the copy.
    static SaveArchiveProblem Import(PreferenceStore& store, const std::filesystem::path& file,
                                     const std::filesystem::path& asideFolder, std::string_view gameVersion,
                                     std::filesystem::path& keptAs, std::string& detail);

    static std::string NowUtc();
};

}  // namespace sa
