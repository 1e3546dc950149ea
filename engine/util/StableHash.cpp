/*
 * Hashes text byte by byte with 32-bit FNV-1a and derives the signed, absolute and decimal-text
 * forms from that value.
 */
#include "engine/util/StableHash.h"

namespace sa::StableHash {

uint32_t Fnv1a32(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

int32_t Signed32(std::string_view text) {
    return static_cast<int32_t>(Fnv1a32(text));
}

int64_t Abs64(std::string_view text) {
    // Widened before negating, so -2147483648 has a positive counterpart.
    const int64_t v = Signed32(text);
    return v < 0 ? -v : v;
}

std::string IdText(std::string_view text) {
    return std::to_string(Abs64(text));
}

}  // namespace sa::StableHash
