#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace sa {

// A string hash that never changes between runs, builds or platforms (ids derived from it are
// stored): FNV-1a, 32 bits, over the UTF-8 bytes.
namespace StableHash {

uint32_t Fnv1a32(std::string_view text);
// The same bits read as a signed 32-bit value.
int32_t Signed32(std::string_view text);
// |Signed32| computed in 64 bits, so the most negative hash gives 2147483648 instead of overflowing.
int64_t Abs64(std::string_view text);
// Decimal text of Abs64: the id of a record keyed by its text.
std::string IdText(std::string_view text);

}  // namespace StableHash
}  // namespace sa
