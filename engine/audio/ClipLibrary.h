#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace sa {

// Sounds by name from one folder: "sound_button" -> <dir>/sound_button.wav, loaded on first use and cached.
// Names are registry keys, never paths: a name with a separator, a leading dot or a NUL is treated as
// missing. A missing or unreadable name gives null and one log line; the miss is remembered so a sound asked
// for every frame does not flood the log.
class ClipLibrary {
  public:
    ClipLibrary(AudioDevice& device, std::filesystem::path folder, AudioLogSink log = {});

    ClipPtr Get(std::string_view name);
    // Registers a clip made elsewhere (from memory, in tests) under a name; replaces any cached one.
    void Add(std::string name, ClipPtr clip);
    bool IsCached(std::string_view name) const;
    std::size_t CachedCount() const { return clips_.size(); }
    // Drops cached clips and remembered misses (voices already playing keep their clips alive).
    void Clear();

    const std::filesystem::path& Folder() const { return folder_; }
    static bool IsValidName(std::string_view name);

  private:
    AudioDevice& device_;
    std::filesystem::path folder_;
    AudioLogSink log_;
    std::map<std::string, ClipPtr, std::less<>> clips_;
    std::set<std::string, std::less<>> misses_;
};

}  // namespace sa
