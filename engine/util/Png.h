#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/util/Picture.h"

namespace sa {

// PNG files to and from pictures. Pictures come from the store (player records), so decoding
// treats every byte as hostile: the header is checked here before any decoder sees the data.
namespace Png {

constexpr int kMaxSide = 4096;

struct Header {
    int width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
};

// Signature, IHDR chunk (length 13, CRC, sizes 1..kMaxSide, allowed bit depth and colour type,
// compression, filter and interlace methods). nullopt when anything is off.
std::optional<Header> ReadHeader(const uint8_t* data, size_t size);

// Empty vector when the picture is empty or too large, or encoding fails.
std::vector<uint8_t> Encode(const Picture& picture);
// Any PNG colour type comes back as RGBA32, row 0 at the top. After the header, every chunk must
// lie whole inside the data with a good CRC, up to IEND. nullopt for bad or truncated data.
std::optional<Picture> Decode(const uint8_t* data, size_t size);
std::optional<Picture> Decode(const std::vector<uint8_t>& bytes);

}  // namespace Png
}  // namespace sa
