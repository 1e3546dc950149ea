#include "engine/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace sa {

namespace fs = std::filesystem;

namespace {
fs::path Created(fs::path p) {
    std::error_code ec;
    fs::create_directories(p, ec);  // a failure shows later, when the store cannot open its file
    return p;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return fs::current_path();
}
}  // namespace

fs::path DefaultDataFolder() {
    fs::path base;
    // The XDG base-directory rules: a relative $XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else
        base = HomeFolder() / ".local" / "share";
    return Created(base / "space-agency");
}

fs::path ResolveDataFolder(const fs::path& saveDirOverride) {
    return saveDirOverride.empty() ? DefaultDataFolder() : Created(saveDirOverride);
}

}  // namespace sa
