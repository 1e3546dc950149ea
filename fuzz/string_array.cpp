// String arrays hold every list of record ids. Two ways in: the input as stored packed text, and the input
// split at newlines as a list to pack. Whatever unpacks must pack and unpack to the same list; whatever
// packs must unpack to the list given (its text as the store keeps it, in well-formed UTF-8).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/util/Utf16.h"
#include "game/core/store/StringArrayCodec.h"

using game::StringArrayCodec;

namespace {

void CheckRoundTrip(const std::vector<std::string>& elements) {
    const auto packed = StringArrayCodec::Pack(elements);
    FUZZ_CHECK(packed.has_value());
    const auto back = StringArrayCodec::Unpack(*packed);
    FUZZ_CHECK(back.status == StringArrayCodec::Status::Ok);
    FUZZ_CHECK(back.elements == elements);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto unpacked = StringArrayCodec::Unpack(text);
    if (unpacked.status == StringArrayCodec::Status::Ok) {
        CheckRoundTrip(unpacked.elements);
    } else {
        FUZZ_CHECK(unpacked.elements.empty());
    }

    std::vector<std::string> list;
    bool tooLong = false;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string element = sa::Utf16::ToUtf8(sa::Utf16::FromUtf8(text.substr(at, end - at)));
        tooLong = tooLong || sa::Utf16::Length(element) > StringArrayCodec::kMaxElementLength;
        list.push_back(std::move(element));
        at = end + 1;
    }
    if (tooLong) {
        FUZZ_CHECK(!StringArrayCodec::Pack(list).has_value());
    } else {
        CheckRoundTrip(list);
    }
    return 0;
}
