#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace sa::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at byte `i` and moves `i` past it. A malformed, overlong, surrogate or
// truncated sequence yields U+FFFD and consumes one byte, so every input is read to its end.
char32_t Decode(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
// True when the whole text is well-formed UTF-8.
bool IsValid(std::string_view s);
// Malformed bytes replaced by U+FFFD.
std::string Sanitize(std::string_view s);

}  // namespace sa::Utf8
