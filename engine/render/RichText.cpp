/*
 * Parses label markup in one pass from left to right. Parse keeps a State of the open colours,
 * sizes and bold depth; at each "<" it finds the next ">", tries the tag on a copy of the state,
 * and only on success emits the text before it and adopts the copy. A rejected tag simply stays in
 * the pending text. Plain joins the runs that Parse returns, so it hides exactly the same tags.
 */
#include "engine/render/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace sa {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The common names, mapped onto the game's palette where it has a matching use (cyan for names and
// places, green for gains, red for warnings, yellow for money, orange for crypto-coins).
constexpr std::array kNamed{
    NamedColor{"white", 0xFFFFFF},    NamedColor{"black", 0x0B1026},  NamedColor{"red", 0xFF4D5E},
    NamedColor{"green", 0x5BE37D},    NamedColor{"blue", 0x4A7DFF},   NamedColor{"yellow", 0xFFC93C},
    NamedColor{"cyan", 0x3CD6FF},     NamedColor{"aqua", 0x3CD6FF},   NamedColor{"magenta", 0xFF6FAE},
    NamedColor{"pink", 0xFF6FAE},     NamedColor{"orange", 0xFF9F1C}, NamedColor{"grey", 0x9AA0BF},
    NamedColor{"gray", 0x9AA0BF},     NamedColor{"silver", 0xB8C0E6}, NamedColor{"lightblue", 0x7CF0FF},
    NamedColor{"lime", 0x00FF00},     NamedColor{"purple", 0xA35CFF}, NamedColor{"brown", 0xA5682A},
    NamedColor{"darkblue", 0x18214A}, NamedColor{"navy", 0x1B2A5C},   NamedColor{"teal", 0x008080},
    NamedColor{"maroon", 0x800000},   NamedColor{"olive", 0x808000},  NamedColor{"fuchsia", 0xFF00FF},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because tolower is undefined for negative char values, which bytes
        // of UTF-8 text can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool StartsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // Needs two characters, so a lone quote does not count as both ends. Mismatched quotes stay in
    // the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseSize(std::string_view v) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    // Letting only digits and dots through keeps out signs, exponents and "inf", which from_chars
    // would accept.
    for (char c : v) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return std::nullopt;
    }
    float value = 0.f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The end check refuses a partly read value: "1.2.3" stops at the second dot.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value)) return std::nullopt;
    // Out-of-range sizes are pulled in, not refused: 0 becomes 1 and 90000 becomes 400.
    if (value < RichText::kMinSize) value = RichText::kMinSize;
    if (value > RichText::kMaxSize) value = RichText::kMaxSize;
    return value;
}

bool IsValueChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '#' || c == '.' || c == '"' || c == '\'';
}

// Could `partial` (what follows an unclosed "<" up to the end) still become a tag we know?
bool CouldBecomeTag(std::string_view partial) {
    static constexpr std::array<std::string_view, 6> kForms{"color=", "size=", "/color", "/size", "b", "/b"};
    for (std::string_view form : kForms) {
        // Still shorter than the form or equal to it, so it must be a prefix: "col" fits "color=",
        // while " b" from "a < b" fits nothing and stays visible.
        if (partial.size() <= form.size()) {
            if (StartsNoCase(form, partial)) return true;
            continue;
        }
        // Past the full form only those with a value can go on: "color=#3C" may still be
        // completed, "bx" may not.
        if (form.back() != '=' || !StartsNoCase(partial, form)) continue;
        bool valueSoFar = true;
        for (char c : partial.substr(form.size())) valueSoFar = valueSoFar && IsValueChar(c);
        if (valueSoFar) return true;
    }
    return false;
}

// The styles open at one point of the text. The back of each vector is the innermost tag and
// closing pops it; bold is a depth, so in "<b><b>x</b>y</b>" the y is still bold.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

// Applies a whole tag; false when it is not one of ours (then it shows as text).
bool ApplyTag(std::string_view tag, State& st) {
    if (EqualsNoCase(tag, "b")) {
        ++st.bold;
    } else if (EqualsNoCase(tag, "/b")) {
        // A closing tag with nothing open changes nothing but still counts as a tag, so it is
        // hidden.
        if (st.bold > 0) --st.bold;
    } else if (EqualsNoCase(tag, "/color")) {
        if (!st.colors.empty()) st.colors.pop_back();
    } else if (EqualsNoCase(tag, "/size")) {
        if (!st.sizes.empty()) st.sizes.pop_back();
    } else if (StartsNoCase(tag, "color=")) {
        const auto c = RichText::ParseColor(Unquote(tag.substr(6)));
        if (!c) return false;
        st.colors.push_back(*c);
    } else if (StartsNoCase(tag, "size=")) {
        const auto s = ParseSize(tag.substr(5));
        if (!s) return false;
        st.sizes.push_back(*s);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        const std::string_view hex = v.substr(1);
        int d[8] = {};
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (size_t i = 0; i < hex.size(); ++i) {
            d[i] = HexDigit(hex[i]);
            if (d[i] < 0) return std::nullopt;
        }
        // Alpha starts at 255, so codes of 3 or 6 digits come out opaque.
        int ch[4] = {0, 0, 0, 255};
        if (hex.size() <= 4) {
            // A short digit stands for itself doubled: A is 10 * 17 = 170, the same as AA.
            for (size_t i = 0; i < hex.size(); ++i) ch[i] = d[i] * 17;
        } else {
            // Two digits to a channel: 3C is 3 * 16 + 12 = 60.
            for (size_t i = 0; i < hex.size() / 2; ++i) ch[i] = d[2 * i] * 16 + d[2 * i + 1];
        }
        return Color(ch[0] / 255.f, ch[1] / 255.f, ch[2] / 255.f, ch[3] / 255.f);
    }
    for (const NamedColor& n : kNamed) {
        if (EqualsNoCase(v, n.name)) return Color::Hex(n.rgb);
    }
    return std::nullopt;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text) {
    std::vector<Run> runs;
    State st;
    // Adds a piece in the current style. It extends the last run when the style is unchanged, so
    // "a<b></b>c" gives one run "ac".
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        Run r;
        if (!st.colors.empty()) r.color = st.colors.back();
        if (!st.sizes.empty()) r.size = st.sizes.back();
        r.bold = st.bold > 0;
        if (!runs.empty() && runs.back().color == r.color && runs.back().size == r.size &&
            runs.back().bold == r.bold) {
            runs.back().text.append(piece);
            return;
        }
        r.text = std::string(piece);
        runs.push_back(std::move(r));
    };
    size_t textStart = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            // No ">" follows. If the rest could be a tag still being typed, the text before it is
            // emitted and the rest dropped; otherwise the "<" is ordinary text.
            if (CouldBecomeTag(text.substr(i + 1))) {
                emit(text.substr(textStart, i - textStart));
                return runs;
            }
            ++i;
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        // Tags sit on one line and hold no other "<"; such a span is text.
        if (tag.find_first_of("<\n") != std::string_view::npos) {
            // Only i moves on; textStart stays, so the "<" remains part of the pending text.
            // Scanning resumes right behind it, which lets "<<b>" still find the inner tag.
            ++i;
            continue;
        }
        const std::string_view before = text.substr(textStart, i - textStart);
        // The tag works on a copy because the text before it must be emitted in the old style, and
        // only once the tag is known to be valid.
        State trial = st;
        if (ApplyTag(tag, trial)) {
            emit(before);
            st = std::move(trial);
            textStart = close + 1;
            i = close + 1;
        } else {
            ++i;
        }
    }
    emit(text.substr(textStart));
    return runs;
}

std::string RichText::Plain(std::string_view text) {
    std::string out;
    for (const Run& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace sa
