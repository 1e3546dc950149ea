#include "engine/render/SpriteLibrary.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/Png.h"

namespace sa {

namespace {
// Sprite files are rasterized at twice their largest on-screen size; nothing honest is bigger.
constexpr std::streamoff kMaxFileBytes = 64 << 20;
}  // namespace

SpriteLibrary& SpriteLibrary::Default() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::SetRoot(std::string assetDir) {
    root_ = std::move(assetDir);
    loaded_.clear();
}

bool SpriteLibrary::IsAcceptableName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    return name.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos;
}

std::shared_ptr<Sprite> SpriteLibrary::Get(std::string_view name) {
    if (auto it = added_.find(name); it != added_.end()) return it->second;
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    std::string key(name);
    std::shared_ptr<Sprite> sprite;
    if (!IsAcceptableName(name)) {
        Log::Error("Sprite name refused: \"" + key + "\"");
    } else {
        sprite = Load(key);
    }
    loaded_[key] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> SpriteLibrary::Load(const std::string& name) {
    const std::string path = (root_.empty() ? std::string(".") : root_) + "/sprites/" + name + ".png";
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Warning("Sprite not found: " + name);
        return nullptr;
    }
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxFileBytes) {
        Log::Warning("Sprite file of a bad size: " + name);
        return nullptr;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    auto picture = in ? Png::Decode(bytes) : std::nullopt;
    if (!picture || picture->Empty()) {
        Log::Warning("Sprite is not a readable picture: " + name);
        return nullptr;
    }
    return std::make_shared<Sprite>(name, std::move(*picture));
}

void SpriteLibrary::Add(const std::string& name, std::shared_ptr<Sprite> sprite) {
    if (sprite) {
        added_[name] = std::move(sprite);
    } else {
        added_.erase(name);
    }
}

void SpriteLibrary::Clear() {
    loaded_.clear();
    added_.clear();
}

}  // namespace sa
