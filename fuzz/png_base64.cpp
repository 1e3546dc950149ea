// Pictures arrive as Base64 PNG text from the store. The first byte picks the layer fed: 0 gives the rest
// as Base64 text, anything else gives it as PNG bytes. A picture that decodes must encode and decode to
// itself, and Base64 must carry any bytes there and back.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/util/Base64.h"
#include "engine/util/Png.h"

using namespace sa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool asText = data[0] == 0;
    ++data;
    --size;

    std::vector<uint8_t> bytes;
    if (asText) {
        auto decoded = Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!decoded) return 0;
        FUZZ_CHECK(Base64::Decode(Base64::Encode(*decoded)) == decoded);
        bytes = std::move(*decoded);
    } else {
        bytes.assign(data, data + size);
        const std::string text = Base64::Encode(bytes);
        FUZZ_CHECK(text.size() % 4 == 0);
        FUZZ_CHECK(Base64::Decode(text) == bytes);
    }

    const auto header = Png::ReadHeader(bytes.data(), bytes.size());
    const auto picture = Png::Decode(bytes);
    if (!picture) return 0;
    FUZZ_CHECK(header.has_value());
    FUZZ_CHECK(picture->Width() == header->width && picture->Height() == header->height);
    FUZZ_CHECK(picture->Width() <= Png::kMaxSide && picture->Height() <= Png::kMaxSide);

    const auto encoded = Png::Encode(*picture);
    FUZZ_CHECK(!encoded.empty());
    const auto back = Png::Decode(encoded);
    FUZZ_CHECK(back.has_value() && *back == *picture);
    return 0;
}
