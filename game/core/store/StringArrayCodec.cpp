/*
 * Turns a list of strings into one text and back. Pack writes the tag and the element lengths as a
 * Base64 header, and Unpack uses those lengths to cut the joined text. Both must count in the same
 * UTF-16 units, or elements after a non-ASCII one would be cut in the wrong place.
 */
#include "game/core/store/StringArrayCodec.h"

#include <cstdint>

#include "engine/util/Base64.h"
#include "engine/util/Utf16.h"

namespace game {

std::optional<std::string> StringArrayCodec::Pack(const std::vector<std::string>& elements) {
    std::vector<std::uint8_t> block;
    block.reserve(elements.size() + 1);
    block.push_back(kTag);
    std::string joined;
    for (const auto& e : elements) {
        const std::size_t units = sa::Utf16::Length(e);
        // The length must fit the single byte written below; 256 would wrap to 0.
        if (units > kMaxElementLength) return std::nullopt;
        block.push_back(static_cast<std::uint8_t>(units));
        joined += e;
    }
    return sa::Base64::Encode(block) + "|" + joined;
}

StringArrayCodec::Unpacked StringArrayCodec::Unpack(std::string_view packed) {
    // Base64 never contains "|", so the first one ends the header even when an element has bars of
    // its own.
    const std::size_t bar = packed.find('|');
    // The shortest header, "Aw==", is four characters; anything shorter before the bar is not ours.
    if (bar == std::string_view::npos || bar < 4) return {Status::Corrupt, {}};
    const auto block = sa::Base64::Decode(packed.substr(0, bar));
    if (!block || block->empty()) return {Status::Corrupt, {}};
    if ((*block)[0] != kTag) return {Status::NotAnArray, {}};

    // Lengths are in UTF-16 units, so walk the text in those units.
    const std::u16string text = sa::Utf16::FromUtf8(packed.substr(bar + 1));
    Unpacked out;
    out.elements.reserve(block->size() - 1);
    std::size_t at = 0;
    for (std::size_t i = 1; i < block->size(); ++i) {
        const std::size_t len = (*block)[i];
        // at never passes text.size(), so the subtraction cannot wrap. For "AwIB|abc" the lengths
        // 2 and 1 move it from 0 to 2 to 3.
        if (len > text.size() - at) return {Status::Corrupt, {}};
        out.elements.push_back(sa::Utf16::ToUtf8(std::u16string_view(text).substr(at, len)));
        at += len;
    }
    return out;
}

}  // namespace game
