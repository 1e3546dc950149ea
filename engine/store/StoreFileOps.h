#pragma once
// File chores of the store, all through its fault hook: reading and writing small files, setting a
// damaged file aside, and telling SQLite files from others. Results are errno values (0: done).
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "engine/store/StoreTypes.h"

namespace sa {

// open(2) with the hook's say first: OpenWrite when `flags` ask for writing or creating, else OpenRead.
int StoreOpenFile(const std::filesystem::path& file, int flags, mode_t mode, const StoreFaultHook& faults,
                  int& fd);
// The whole file (small files only); ENOENT when it is missing, EISDIR for a folder in its place.
int StoreReadFile(const std::filesystem::path& file, const StoreFaultHook& faults, std::string& bytes);
// Writes through "<file>.tmp", synced, then renamed over `file`: a crash never leaves half a file.
int StoreWriteFileAtomic(const std::filesystem::path& file, const std::string& bytes, mode_t mode,
                         const StoreFaultHook& faults);

// Renames `file` (and its SQLite companions -wal, -shm, -journal) to "<file>.corrupt-YYYYMMDD-HHMMSS"
// (local time; "-N" added when taken). Nothing is deleted. Returns the new name, or an empty path with
// `error` set when the file could not be renamed.
std::filesystem::path StoreMoveAside(const std::filesystem::path& file, std::string& error,
                                     const StoreFaultHook& faults = {});

// The local time as YYYYMMDD-HHMMSS, for the names of files set aside.
std::string StoreLocalStamp();

// A missing or empty file, or one that starts with SQLite's header.
bool StoreLooksLikeSqlite(const std::filesystem::path& file, const StoreFaultHook& faults = {});

// What a failed file operation means for saving.
StoreSaveProblem StoreProblemOfErrno(int err);
std::string StoreErrnoText(int err);

}  // namespace sa
