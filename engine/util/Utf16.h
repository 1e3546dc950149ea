#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace sa {

// Text is kept as UTF-8, but lengths, indices and cuts that the game counts (255 units per stored
// element, typing a label letter by letter, the 4-letter name rule) are in UTF-16 code units, so an
// emoji counts 2 and "é" counts 1.
// Malformed UTF-8 bytes count as one unit each (read as U+FFFD). A cut through a surrogate pair
// leaves U+FFFD for the half that was kept, so lengths of the pieces still add up.
namespace Utf16 {

std::u16string FromUtf8(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

size_t Length(std::string_view utf8);
// Code unit at `index`; 0 when out of range.
char16_t At(std::string_view utf8, size_t index);
// Up to `count` units from `start` (clamped to the text).
std::string Substring(std::string_view utf8, size_t start, size_t count = std::u16string::npos);
// The first `count` units.
std::string Left(std::string_view utf8, size_t count);
// Ordinal comparison by UTF-16 code units (<0, 0, >0), as sorted lists of names expect.
int CompareOrdinal(std::string_view a, std::string_view b);

}  // namespace Utf16
}  // namespace sa
