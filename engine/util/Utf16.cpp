/*
 * Converts between UTF-8 and UTF-16 so that lengths, positions and cuts can be counted in 16-bit
 * units. At, Substring and CompareOrdinal convert the whole text on each call, so their cost grows
 * with its length, while Length only counts.
 */
#include "engine/util/Utf16.h"

#include <algorithm>

#include "engine/util/Utf8.h"

namespace sa::Utf16 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
using Utf8::AppendUtf8;
char32_t Next(std::string_view s, size_t& i) {
    return Utf8::Decode(s, i);
}
}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for every input: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = Next(utf8, i);
        if (cp >= 0x10000) {
            // Splits the 20 bits above 0x10000 into two halves: U+1F600 leaves 0xF600, giving
            // 0xD83D and 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // A high surrogate counts as a pair only when a low one follows; otherwise the next branch
        // replaces it alone and the following unit is read on its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

size_t Length(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) n += Next(utf8, i) >= 0x10000 ? 2 : 1;
    return n;
}

char16_t At(std::string_view utf8, size_t index) {
    const std::u16string u = FromUtf8(utf8);
    return index < u.size() ? u[index] : char16_t{0};
}

std::string Substring(std::string_view utf8, size_t start, size_t count) {
    const std::u16string u = FromUtf8(utf8);
    // This test also keeps the subtraction below from wrapping around.
    if (start >= u.size()) return {};
    count = std::min(count, u.size() - start);
    return ToUtf8(std::u16string_view(u).substr(start, count));
}

std::string Left(std::string_view utf8, size_t count) {
    return Substring(utf8, 0, count);
}

// The order can differ from comparing UTF-8 bytes: U+1F600 starts with unit 0xD83D and so sorts
// before U+FF01. Malformed bytes all read as U+FFFD and compare equal to each other.
int CompareOrdinal(std::string_view a, std::string_view b) {
    const std::u16string ua = FromUtf8(a), ub = FromUtf8(b);
    const int c = ua.compare(ub);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace sa::Utf16
