#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Text assets (tables the game reads by name), kept as "<folder>/<name>.json".
class TextAssets {
  public:
    // The front end points this at the build's text folder; relative to the working folder until then.
    static void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    static const std::filesystem::path& Folder() { return folder_; }

    // The whole text, or nullopt (with a log line) when the asset cannot be read.
    static std::optional<std::string> Read(std::string_view name);
    // Names of the assets "<name>" and "<name>-<part>", the whole one first, parts in name order: a
    // table kept in several files (each area of the game adds its own part).
    static std::vector<std::string> Parts(std::string_view name);

  private:
    static inline std::filesystem::path folder_ = "assets/text";
};

}  // namespace game
