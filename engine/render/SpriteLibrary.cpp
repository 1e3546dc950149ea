/*
 * Finds sprites by name in two maps, run-time ones first, then those loaded from files, and falls
 * back to Load. Load reads a file's header and builds a sprite with a decoder that opens the file
 * again when pixels are needed. All file sprites share one picture cache, which SetRoot and Clear
 * empty along with the loaded map.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/Png.h"

namespace sa {

namespace {
// Sprite files are rasterized at twice their largest on-screen size; nothing honest is bigger.
constexpr std::streamoff kMaxFileBytes = 64 << 20;
// Signature and IHDR chunk.
constexpr std::streamoff kHeaderBytes = 33;
}  // namespace

SpriteLibrary& SpriteLibrary::Default() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() : decoded_(std::make_shared<PictureCache>(kDecodedBudgetBytes)) {}

// Sprites added at run time stay, since they do not come from the folder. File sprites still held
// by callers keep decoding from their old path.
void SpriteLibrary::SetRoot(std::string assetDir) {
    root_ = std::move(assetDir);
    loaded_.clear();
    decoded_->Clear();
}

bool SpriteLibrary::IsAcceptableName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    // The explicit length 3 keeps the zero byte in the set; a plain literal would end before it.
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
    // A failure is stored as null too, so the disk is not searched and the log line not repeated
    // until SetRoot or Clear.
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
    // Only the header now: the size is all layout needs, and most art waits on screens not shown.
    uint8_t head[kHeaderBytes] = {};
    in.seekg(0);
    // Asking for no more than the file holds keeps a short file from failing the read; ReadHeader
    // then judges the bytes that came.
    in.read(reinterpret_cast<char*>(head), std::min<std::streamoff>(size, kHeaderBytes));
    const auto header = in ? Png::ReadHeader(head, static_cast<size_t>(in.gcount())) : std::nullopt;
    if (!header) {
        Log::Warning("Sprite is not a readable picture: " + name);
        return nullptr;
    }
    // The path is captured by value, and the size is checked again because the file may have
    // changed since its header was read.
    auto decode = [path]() -> std::optional<Picture> {
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        const std::streamoff bytesOnDisk = file ? static_cast<std::streamoff>(file.tellg()) : 0;
        if (bytesOnDisk <= 0 || bytesOnDisk > kMaxFileBytes) return std::nullopt;
        std::vector<uint8_t> bytes(static_cast<size_t>(bytesOnDisk));
        file.seekg(0);
        file.read(reinterpret_cast<char*>(bytes.data()), bytesOnDisk);
        if (!file) return std::nullopt;
        return Png::Decode(bytes);
    };
    return std::make_shared<Sprite>(name, header->width, header->height, std::move(decode), decoded_);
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
    decoded_->Clear();
}

}  // namespace sa
