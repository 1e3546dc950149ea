/*
 * Finds and reads the JSON text files in the configured folder. Parts lists the names that make up
 * one table, and each can be passed to Read, which adds the folder and the extension.
 */
#include "game/core/translation/TextAssets.h"

#include <algorithm>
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

std::vector<std::string> TextAssets::Parts(std::string_view name) {
    std::vector<std::string> parts;
    std::error_code ec;
    const std::string prefix = std::string(name) + "-";
    // With the error code, a folder that cannot be opened yields an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        if (stem.rfind(prefix, 0) == 0) parts.push_back(stem);
    }
    // Directory order is unspecified, so sorting makes the merge order repeatable. The whole
    // table's name goes in front afterwards, whether or not its file exists.
    std::sort(parts.begin(), parts.end());
    parts.insert(parts.begin(), std::string(name));
    return parts;
}

}  // namespace game
