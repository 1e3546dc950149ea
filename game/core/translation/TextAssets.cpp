#include "game/core/translation/TextAssets.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace game {

std::optional<std::string> TextAssets::Read(std::string_view name) {
    const std::filesystem::path path = folder_ / (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        sa::Log::Error("text asset \"" + std::string(name) + "\" not found in " + folder_.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace game
