/*
 * Filters, splits, lower-cases and fills in UTF-8 text for labels, names and messages. The
 * functions share no state, and each returns a new string or list and leaves its input alone.
 * Functions that must recognise a character beyond ASCII step through the text with Utf8::Decode,
 * while those looking only for ASCII marks or exact byte runs work on plain bytes. That works
 * because no byte of a multi-byte UTF-8 sequence is below 0x80, so an ASCII byte is never part of
 * another character.
 */
#include "engine/util/TextUtil.h"

#include "engine/util/Utf8.h"

namespace sa::TextUtil {
namespace {

// The argument is a raw UTF-8 byte. Bytes of non-ASCII letters fall outside the range, and no
// locale takes part.
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Works by the layout of the Unicode blocks: a capital lies either a fixed distance before its
// small letter or directly before it in alternating pairs. Anything that has no rule here comes
// back unchanged, and ToLowerInvariant relies on that to tell that nothing changed.
char32_t LowerOf(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;  // Latin-1
    if (c >= 0x100 && c <= 0x17F) {                            // Latin Extended-A
        // These code points sit between the alternating pairs and have no partner next to them, so
        // the parity rule must not reach them.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        if (c == 0x178) return 0xFF;
        // In these two runs the capitals are odd, elsewhere in the block even: 0x139 becomes 0x13A
        // here, while 0x100 becomes 0x101 below.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek capitals
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x410 && c <= 0x42F) return c + 32;  // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    // 0x482 to 0x489 are signs and combining marks, not letter pairs.
    if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489)) {
        if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 1) ? c + 1 : c;
        // The small form of 0x4C0 sits at the end of the run, after the pairs 0x4C1 to 0x4CE whose
        // capitals are odd.
        if (c == 0x4C0) return 0x4CF;
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

}  // namespace

std::string StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // Looks ahead for the closing mark without moving i, so an unclosed bracket is copied
            // as one ordinary character and the scan goes on right behind it. A second opening
            // bracket inside the run does not restart it: "a<b<c>d" gives "ad".
            size_t j = i + 1;
            while (j < text.size() && text[j] != '>' && text[j] != '\n') ++j;
            if (j < text.size() && text[j] == '>') {
                i = j + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string KeepAlphanumeric(std::string_view text) {
    std::string out;
    for (char c : text)
        if (IsAsciiDigit(c) || IsAsciiLetter(c)) out.push_back(c);
    return out;
}

std::string DigitsOnly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (IsAsciiDigit(c)) out.push_back(c);
    return out;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 9 && c <= 13) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Goes through the text once, noting where the first visible character starts and where the last
// one so far ends. Malformed bytes decode to U+FFFD, which is not white space, so they are kept.
std::string Trim(std::string_view text) {
    size_t begin = 0, end = 0;
    bool any = false;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t cp = Utf8::Decode(text, i);
        if (!IsWhiteSpace(cp)) {
            if (!any) begin = at;
            any = true;
            // Decode has already moved i past the character, so this is an exclusive end even for
            // multi-byte characters.
            end = i;
        }
    }
    return any ? std::string(text.substr(begin, end - begin)) : std::string();
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> SplitWhiteSpace(std::string_view text, bool keepEmptyEnds) {
    std::vector<std::string> pieces;
    std::string current;
    bool inSpace = false;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t cp = Utf8::Decode(text, i);
        if (IsWhiteSpace(cp)) {
            // Only the first white space of a run closes a piece. The string was moved from, so
            // clear() puts it back into a known empty state before it is filled again.
            if (!inSpace) pieces.push_back(std::move(current)), current.clear();
            inSpace = true;
        } else {
            current.append(text.substr(at, i - at));
            inSpace = false;
        }
    }
    // The last piece is added even when empty: "  a  b " gives "", "a", "b", "" here, and the
    // filter below then drops the empty ones. Empty text gives one empty piece with keepEmptyEnds
    // and none without.
    pieces.push_back(std::move(current));
    if (!keepEmptyEnds) {
        std::vector<std::string> kept;
        for (auto& p : pieces)
            if (!p.empty()) kept.push_back(std::move(p));
        return kept;
    }
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs one step past the end so that the last piece is closed by the same branch. "a,,b" gives
    // "a", "", "b", and empty text gives one empty piece.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t cp = Utf8::Decode(text, i);
        const char32_t lower = LowerOf(cp);
        // Compares code points, not bytes: a malformed byte reads as U+FFFD, has no lower case and
        // so takes the copying branch.
        if (lower == cp) {
            out.append(text.substr(at, i - at));  // keeps malformed bytes as they were
        } else {
            Utf8::AppendUtf8(out, lower);
        }
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
// An empty part is found in every text.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at every position without moving pos, and the loop would
    // never end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // Continues behind the match in the source, so inserted text is not searched again:
        // replacing "aa" by "b" in "aaa" gives "ba".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string FormatWith(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives the literal "{0}" and
        // "{{{0}}}" gives the first argument inside braces.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out.push_back('}');
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool tooBig = false;
            // Takes at most six digits, which keeps index far from overflow. A sixth digit already
            // brings j - i to 7 and marks the number as too big, so five digits are the longest
            // index accepted.
            while (j < format.size() && IsAsciiDigit(format[j]) && j - i <= 6) {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                ++j;
            }
            if (j - i > 6) tooBig = true;
            if (j > i + 1 && !tooBig && j < format.size() && format[j] == '}' && index < args.size()) {
                out.append(args[index]);
                i = j + 1;
                continue;
            }
        }
        // Only this one character is copied when a placeholder fails. Its digits and closing brace
        // follow as ordinary text in the next rounds.
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace sa::TextUtil
