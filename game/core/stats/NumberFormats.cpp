#include "game/core/stats/NumberFormats.h"

#include "engine/util/FloatText.h"
#include "engine/util/NumberCulture.h"
#include "engine/util/NumberFormat.h"

namespace game {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

size_t DigitRunEnd(std::string_view text, size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// Length of a separator at `pos` that is followed by a digit, else 0.
size_t SeparatorBeforeDigit(std::string_view text, size_t pos, std::string_view separator) {
    if (separator.empty() || text.substr(pos, separator.size()) != separator) return 0;
    const size_t after = pos + separator.size();
    return after < text.size() && IsDigit(text[after]) ? separator.size() : 0;
}

// Whether the separator ends just before `pos`.
bool SeparatorEndsAt(std::string_view text, size_t pos, std::string_view separator) {
    return !separator.empty() && pos >= separator.size() &&
           text.substr(pos - separator.size(), separator.size()) == separator;
}

// A colour code: '#' and 6 or 8 hex digits, or 3 or 4 of them with at least one letter (a bare
// "#12" is a number, as in "Mission #12").
size_t ColourCodeEnd(std::string_view text, size_t hash) {
    size_t end = hash + 1;
    bool letter = false;
    while (end < text.size() && IsHexDigit(text[end])) {
        letter = letter || !IsDigit(text[end]);
        ++end;
    }
    const size_t n = end - hash - 1;
    if (end < text.size() && IsAsciiLetter(text[end])) return hash;  // a word, not a code
    if (n == 6 || n == 8 || ((n == 3 || n == 4) && letter)) return end;
    return hash;
}

std::string WithSuffix(double value, int decimals, const char* suffix) {
    return sa::NumberFormat::UpToDecimals(value, decimals) + suffix;
}

}  // namespace

std::string NumberFormats::FormatNumber(std::int64_t num) {
    const double n = static_cast<double>(num);
    if (num >= 100000000) return WithSuffix(n / 1000000.0, 1, "M");
    if (num >= 1000000) return WithSuffix(n / 1000000.0, 2, "M");
    if (num >= 100000) return WithSuffix(n / 1000.0, 1, "k");
    if (num >= 10000) return WithSuffix(n / 1000.0, 2, "k");
    return sa::NumberFormat::Grouped(num);
}

std::string NumberFormats::FormatStringNumbers(std::string_view text) {
    const sa::NumberCulture& culture = sa::NumberCulture::Current();
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            // A tag runs to the next '>' on the same line; an unclosed '<' is plain text.
            size_t close = i + 1;
            while (close < text.size() && text[close] != '>' && text[close] != '\n') ++close;
            if (close < text.size() && text[close] == '>') {
                out.append(text.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
        } else if (c == '#') {
            const size_t end = ColourCodeEnd(text, i);
            if (end > i) {
                out.append(text.substr(i, end - i));
                i = end;
                continue;
            }
        } else if (IsDigit(c)) {
            size_t end = DigitRunEnd(text, i);
            // A run with leading zeros ("Code 007", the minutes of "10:05") or right after a separator
            // ("Ver.10000") is a code, a time or a version, not an amount.
            bool formatted = (end - i > 1 && c == '0') || SeparatorEndsAt(text, i, culture.groupSeparator) ||
                             SeparatorEndsAt(text, i, culture.decimalSeparator);
            // Digits joined by separators are a number that is already formatted.
            for (;;) {
                size_t sep = SeparatorBeforeDigit(text, end, culture.groupSeparator);
                if (sep == 0) sep = SeparatorBeforeDigit(text, end, culture.decimalSeparator);
                if (sep == 0) break;
                formatted = true;
                end = DigitRunEnd(text, end + sep);
            }
            // So is a short form such as "1000k" or "1500M", even when a word follows at once.
            formatted = formatted || (end < text.size() && (text[end] == 'k' || text[end] == 'M'));
            const std::string_view run = text.substr(i, end - i);
            const auto value = formatted ? std::nullopt : sa::FloatText::ParseInt32(run);
            if (value) {
                out += FormatNumber(*value);
            } else {
                out.append(run);
            }
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace game
