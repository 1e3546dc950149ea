/*
 * Formats and parses numbers with to_chars and from_chars, which ignore the locale. The public
 * functions are thin wrappers over three templates: FormatShortest, ParseReal and ParseInteger.
 * Both parsers trim the text, handle the sign forms from_chars does not take, and then demand that
 * the whole rest is consumed. ParseReal also settles overflow and underflow itself, with the help
 * of DecimalExponent.
 */
#include "engine/util/FloatText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace sa::FloatText {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view TrimAscii(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters by hand, so the result does not depend on the locale as tolower would.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Rough power of ten of a well-formed decimal text; only its sign matters (too big vs too small).
long DecimalExponent(std::string_view s) {
    long intDigits = 0, leadingFracZeros = 0;
    bool seenNonZero = false, inFraction = false;
    size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            inFraction = true;
        } else if (!inFraction) {
            // Leading zeros do not count: "00123" has 3 integer digits.
            if (seenNonZero || s[i] != '0') ++intDigits;
            if (s[i] != '0') seenNonZero = true;
        } else if (!seenNonZero) {
            if (s[i] == '0')
                ++leadingFracZeros;
            else
                seenNonZero = true;
        }
    }
    long exp = 0;
    if (i < s.size()) {
        long long e = 0;
        // from_chars accepts a minus but not a plus, so a plus is stepped over. A character after
        // the "e" is certain, because ParseReal has already rejected text such as "1e".
        std::from_chars(s.data() + i + 1 + (s[i + 1] == '+' ? 1 : 0), s.data() + s.size(), e);
        exp = e > 100000 ? 100000 : (e < -100000 ? -100000 : static_cast<long>(e));
    }
    // "123e40" gives 3 + 40 = 43, so it was too big; "0.001e-50" gives -2 - 50 = -52, so it was
    // too small.
    return (intDigits > 0 ? intDigits : -leadingFracZeros) + exp;
}

template <typename T>
std::string FormatShortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    // to_chars writes no NUL, hence the string is built up to res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// Parses the trimmed text; returns nullopt for malformed text. Overflow and underflow are decided
// here because from_chars leaves the value untouched on them.
template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    std::string_view s = TrimAscii(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    constexpr T inf = std::numeric_limits<T>::infinity();
    if (EqualsNoCase(s, "nan")) return std::numeric_limits<T>::quiet_NaN();
    if (EqualsNoCase(s, "infinity") || EqualsNoCase(s, "inf")) return negative ? -inf : inf;
    // Only digits, one point and an exponent: from_chars alone would also take "nan(...)" and hex.
    const char c0 = s.front();
    // This also rejects a second sign, as in "+-1", because the first was removed above.
    if (!((c0 >= '0' && c0 <= '9') || c0 == '.')) return std::nullopt;
    T value{};
    auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // A partial match is malformed: "1,5" stops at the comma.
    if (res.ptr != s.data() + s.size()) return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        value = DecimalExponent(s) > 0 ? inf : T(0);
    } else if (res.ec != std::errc()) {
        return std::nullopt;
    }
    // Negating last keeps the sign of zero, so "-1e-60" as a float gives -0.
    return negative ? -value : value;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    std::string_view s = TrimAscii(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars would accept the minus left over from "+-5".
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    T value{};
    auto res = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Format(float value) {
    return FormatShortest(value);
}

std::string FormatDouble(double value) {
    return FormatShortest(value);
}

std::string FormatGeneral(float value, int digits) {
    if (std::isnan(value) || std::isinf(value)) return FormatShortest(value);
    // Nine significant digits are enough to tell any two floats apart, so more would add nothing.
    if (digits < 1) digits = 1;
    if (digits > 9) digits = 9;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string out(buf, res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::optional<float> ParseFloat(std::string_view text) {
    // Parsed directly as float: going through double would round twice and could land on a
    // neighbouring float.
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}
std::optional<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

}  // namespace sa::FloatText
