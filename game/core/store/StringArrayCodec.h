#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The packed text of a string array: Base64 of a byte block (tag 3, then one length byte per element),
// "|", then the elements joined with nothing between them. Lengths count UTF-16 code units, so no
// element may be longer than 255 of them. ["ab", "c"] packs to "AwIB|abc"; [] packs to "Aw==|".
class StringArrayCodec {
  public:
    static constexpr unsigned char kTag = 3;
    static constexpr std::size_t kMaxElementLength = 255;

    enum class Status { Ok, Corrupt, NotAnArray };
    struct Unpacked {
        Status status = Status::Ok;
        std::vector<std::string> elements;  // empty unless Ok
    };

    // nullopt when an element is longer than kMaxElementLength.
    static std::optional<std::string> Pack(const std::vector<std::string>& elements);
    static Unpacked Unpack(std::string_view packed);
};

}  // namespace game
