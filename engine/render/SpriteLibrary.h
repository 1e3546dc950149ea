#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace sa {

// Sprites by name: <assets>/sprites/<name>.png (made by the asset build), loaded on first use and
// kept, plus sprites registered at run time. Names are keys of this registry, never file paths: a
// name that could step outside the folder is refused.
class SpriteLibrary {
  public:
    static SpriteLibrary& Default();

    // The asset folder; forgets what was loaded from the old one.
    void SetRoot(std::string assetDir);
    const std::string& root() const { return root_; }

    // Null, with one log line per name, when the name is refused, missing or not a good picture.
    std::shared_ptr<Sprite> Get(std::string_view name);
    // A run-time sprite under a name (it wins over a file of that name); null removes it.
    void Add(const std::string& name, std::shared_ptr<Sprite> sprite);
    void Clear();

    static bool IsAcceptableName(std::string_view name);

  private:
    std::shared_ptr<Sprite> Load(const std::string& name);

    std::string root_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> loaded_;  // null: looked for, not there
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> added_;
};

}  // namespace sa
