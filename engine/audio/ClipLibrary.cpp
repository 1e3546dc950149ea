/*
 * Resolves sound names to clips through two tables, one of loaded clips and one of names that
 * failed. Get consults both before touching the disk, so a name is tried and logged once until Add
 * or Clear changes the tables. Names are checked before they are joined to the folder.
 */
#include "engine/audio/ClipLibrary.h"

#include <system_error>

namespace sa {

ClipLibrary::ClipLibrary(AudioDevice& device, std::filesystem::path folder, AudioLogSink log)
    : device_(device), folder_(std::move(folder)), log_(std::move(log)) {}

bool ClipLibrary::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    }
    return true;
}

ClipPtr ClipLibrary::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (misses_.count(name)) return nullptr;

    std::string why;
    ClipPtr clip;
    if (!IsValidName(name)) {
        why = "not a valid sound name";
    } else {
        const std::filesystem::path path = folder_ / (std::string(name) + ".wav");
        // With the error_code overload, a file system error counts as a missing file instead of
        // throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            why = "no file " + path.string();
        } else {
            clip = device_.LoadClipFile(path, std::string(name), &why);
        }
    }
    if (!clip) {
        misses_.emplace(name);
        if (log_) log_("audio: missing sound '" + std::string(name) + "' (" + why + ")");
        return nullptr;
    }
    clips_.emplace(std::string(name), clip);
    return clip;
}

void ClipLibrary::Add(std::string name, ClipPtr clip) {
    if (!clip) {
        if (auto it = clips_.find(name); it != clips_.end()) clips_.erase(it);
        return;
    }
    // Forgets the earlier miss. Otherwise, removing this clip later with a null Add would leave
    // Get returning null without trying the folder.
    if (auto it = misses_.find(name); it != misses_.end()) misses_.erase(it);
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

bool ClipLibrary::IsCached(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

void ClipLibrary::Clear() {
    clips_.clear();
    misses_.clear();
}

}  // namespace sa
