#pragma once
#include <filesystem>

namespace sa {

// The default save folder: $XDG_DATA_HOME (when absolute) or ~/.local/share, + "/space-agency". Creates
// the folders. A --save-dir override replaces it: pass it as saveDirOverride (empty: the default).
std::filesystem::path DefaultDataFolder();
std::filesystem::path ResolveDataFolder(const std::filesystem::path& saveDirOverride);

}  // namespace sa
