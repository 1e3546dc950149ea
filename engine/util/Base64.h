#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sa {

// Standard Base64 alphabet with "=" padding, as stored records and packed arrays use it.
namespace Base64 {

std::string Encode(const uint8_t* data, size_t size);
std::string Encode(const std::vector<uint8_t>& bytes);
std::string Encode(std::string_view bytes);
// Strict: any character outside the alphabet (white space included), bad padding or a length
// that is not a multiple of 4 gives nullopt.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);
std::optional<std::string> DecodeToString(std::string_view text);

}  // namespace Base64
}  // namespace sa
