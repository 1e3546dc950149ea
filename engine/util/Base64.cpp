/*
 * Converts bytes to padded Base64 and back through libsodium. The Encode overloads end in the
 * pointer version, and DecodeToString wraps Decode, which checks length and alphabet before the
 * library sees the text.
 */
#include "engine/util/Base64.h"

#include <sodium.h>

namespace sa::Base64 {

std::string Encode(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    // This length counts a closing NUL: 2 bytes give 5, and the string is cut to 4 afterwards.
    const size_t withNul = sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL);
    std::string out(withNul, '\0');
    sodium_bin2base64(out.data(), withNul, data, size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(withNul - 1);
    return out;
}

std::string Encode(const std::vector<uint8_t>& bytes) {
    return Encode(bytes.data(), bytes.size());
}

std::string Encode(std::string_view bytes) {
    return Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

namespace {
bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.empty()) return std::vector<uint8_t>{};
    if (text.size() % 4 != 0) return std::nullopt;
    // libsodium's decoder maps some bytes above 0x7F to digits, so the alphabet is checked here:
    // only alphabet characters, then at most two "=" at the very end.
    size_t body = text.size();
    while (body > 0 && text.size() - body < 2 && text[body - 1] == '=') --body;
    for (size_t i = 0; i < body; ++i)
        if (!InAlphabet(text[i])) return std::nullopt;
    // An upper bound that ignores padding: "QQ==" reserves 3 bytes, then len comes back as 1 and
    // the vector shrinks to it.
    std::vector<uint8_t> out(text.size() / 4 * 3);
    size_t len = 0;
    const char* end = nullptr;
    // With an end pointer passed, the decoder can report success after reading only part of the
    // text, hence the check on where it stopped.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    if (end != text.data() + text.size()) return std::nullopt;  // stopped at a stray character
    out.resize(len);
    return out;
}

std::optional<std::string> DecodeToString(std::string_view text) {
    auto bytes = Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace sa::Base64
