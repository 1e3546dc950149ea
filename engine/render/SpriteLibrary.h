#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"

namespace sa {

// Sprites by name: <assets>/sprites/<name>.png (made by the asset build), loaded on first use and
// kept, plus sprites registered at run time. Names are keys of this registry, never file paths: a
// name that could step outside the folder is refused. A loaded sprite reads only its file's header;
// its pixels are decoded when first drawn or copied, and kept within a budget, the least recently
// needed let go first (decoded again when next needed).
class SpriteLibrary {
  public:
    // Enough for the art of a full screen or two, so that screen after screen of screenshots (each a
    // fresh renderer) decodes little twice.
    static constexpr size_t kDecodedBudgetBytes = size_t{48} << 20;

    static SpriteLibrary& Default();
    SpriteLibrary();

    // The asset folder; forgets what was loaded from the old one.
    void SetRoot(std::string assetDir);
    const std::string& root() const { return root_; }

    // Null, with one log line per name, when the name is refused, missing or has no good picture
    // header (a picture that fails to decode later logs once and draws nothing).
    std::shared_ptr<Sprite> Get(std::string_view name);
    // A run-time sprite under a name (it wins over a file of that name); null removes it.
    void Add(const std::string& name, std::shared_ptr<Sprite> sprite);
    void Clear();
    // The decoded pixels of files kept in memory.
    PictureCache& decoded() { return *decoded_; }

    static bool IsAcceptableName(std::string_view name);

  private:
    std::shared_ptr<Sprite> Load(const std::string& name);

    std::string root_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> loaded_;  // null: looked for, not there
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> added_;
    std::shared_ptr<PictureCache> decoded_;
};

}  // namespace sa
