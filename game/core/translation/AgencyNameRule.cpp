/*
 * Decides which typed agency names are accepted and puts an accepted name into translated rich
 * text. Accept trims and measures the name, ForRichText disarms its tags, and Insert applies
 * ForRichText itself, so it must be given the plain name.
 */
#include "game/core/translation/AgencyNameRule.h"

namespace game {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Characters, not bytes: an accented letter counts once.
std::size_t Utf8Length(std::string_view s) {
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped: "é" is C3 A9, and only C3
    // counts.
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::optional<std::string> AgencyNameRule::Accept(std::string_view typed) {
    // "  Ares " narrows to positions 2 to 6, "Ares", which just passes with 4 characters. Blank
    // input ends with from equal to to and is refused as empty.
    std::size_t from = 0, to = typed.size();
    while (from < to && IsBlank(typed[from])) ++from;
    while (to > from && IsBlank(typed[to - 1])) --to;
    const std::string_view name = typed.substr(from, to - from);
    if (Utf8Length(name) < kMinimumLength) return std::nullopt;
    return std::string(name);
}

std::string AgencyNameRule::ForRichText(std::string_view name) {
    // A word joiner after '<' breaks every tag the labels know, and draws nothing.
    static constexpr std::string_view kWordJoiner = "\u2060";
    std::string out;
    for (const char c : name) {
        out += c;
        if (c == '<') out += kWordJoiner;
    }
    return out;
}

std::string AgencyNameRule::Insert(std::string_view format, std::string_view name) {
    static constexpr std::string_view kSlot = "{0}";
    const std::string shown = ForRichText(name);
    std::string out;
    std::size_t at = 0;
    for (std::size_t hit = format.find(kSlot); hit != std::string_view::npos; hit = format.find(kSlot, at)) {
        out.append(format.substr(at, hit - at)).append(shown);
        // The search goes on in format behind the slot, never in the inserted name, so a name that
        // contains "{0}" stays as typed.
        at = hit + kSlot.size();
    }
    out.append(format.substr(at));
    return out;
}

}  // namespace game
