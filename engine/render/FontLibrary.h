#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/render/Font.h"

namespace sa {

// The game's two faces, regular and bold, opened once per pixel size and kept.
class FontLibrary {
  public:
    static FontLibrary& Default();

    FontLibrary();
    // The files of the two faces (the asset pipeline knows where they are installed).
    void SetPaths(std::string regular, std::string bold);
    const std::string& regularPath() const { return regular_; }
    const std::string& boldPath() const { return bold_; }

    // Null, with one log line per file, when the face cannot be opened. Sizes are clamped to 1..400.
    std::shared_ptr<Font> Get(bool bold, int pixelSize);
    std::shared_ptr<Font> Open(const std::string& path, int pixelSize);
    // Whether both faces draw the character; true when no face can be opened (nothing to check against).
    bool CanDraw(char32_t cp);
    void Clear();

  private:
    std::string regular_, bold_;
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts_;
    std::set<std::string> reported_;
};

}  // namespace sa
