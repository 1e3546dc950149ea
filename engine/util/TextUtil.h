#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/util/FloatText.h"

namespace sa {

// Text filters and the "{0}" format filling used by labels, names and messages. UTF-8 in and out.
namespace TextUtil {

// Removes every shortest run from "<" to the next ">" on the same line (rich-text tags, also
// half-typed ones that are already closed). An unclosed "<" stays.
std::string StripTags(std::string_view text);
// Keeps only ASCII letters and digits.
std::string KeepAlphanumeric(std::string_view text);
// Keeps only the ASCII digits.
std::string DigitsOnly(std::string_view text);

// Unicode white space as the game's text widgets understand it (ASCII spaces and controls
// 9..13, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
bool IsWhiteSpace(char32_t cp);
std::string Trim(std::string_view text);
// True for the empty text and text made only of white space.
bool IsBlank(std::string_view text);
// Pieces between runs of white space. Without `keepEmptyEnds` the empty pieces that leading or
// trailing white space would make are left out ("  a  b " -> {"a", "b"}).
std::vector<std::string> SplitWhiteSpace(std::string_view text, bool keepEmptyEnds = false);
// Splits at every occurrence of `separator` (a single character), keeping empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

// Culture-independent lower case: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters;
// every other character is kept.
std::string ToLowerInvariant(std::string_view text);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Every occurrence of `from` (not empty) replaced by `to`, scanning left to right once.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Fills "{0}", "{1}", ... in one pass: an argument's text is copied as it is and never read as a
// format, so player text with braces is safe. "{{" and "}}" give "{" and "}". A placeholder whose
// index has no argument, or any other brace, is copied unchanged.
std::string FormatWith(std::string_view format, const std::vector<std::string>& args);

inline std::string ToText(std::string_view s) {
    return std::string(s);
}
inline std::string ToText(const std::string& s) {
    return s;
}
inline std::string ToText(const char* s) {
    return s ? std::string(s) : std::string();
}
inline std::string ToText(float v) {
    return FloatText::Format(v);
}
inline std::string ToText(double v) {
    return FloatText::FormatDouble(v);
}
inline std::string ToText(bool v) {
    return v ? "True" : "False";
}
template <typename T>
requires std::is_integral_v<T> std::string ToText(T v) {
    return std::to_string(v);
}

// Format("{0} has {1} coins", name, 12).
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace TextUtil
}  // namespace sa
