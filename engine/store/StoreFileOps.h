#pragma once
// File chores of the store: setting a damaged file aside, and telling SQLite files from others.
#include <filesystem>
#include <string>

namespace sa {

// Renames `file` (and its SQLite companions -wal, -shm, -journal) to "<file>.corrupt-YYYYMMDD-HHMMSS"
// (local time; "-N" added when taken). Nothing is deleted. Returns the new name, or an empty path with
// `error` set when the file could not be renamed.
std::filesystem::path StoreMoveAside(const std::filesystem::path& file, std::string& error);

// A missing or empty file, or one that starts with SQLite's header.
bool StoreLooksLikeSqlite(const std::filesystem::path& file);

}  // namespace sa
