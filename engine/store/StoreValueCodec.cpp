/*
 * Converts slots to and from the bytes kept in the file, and to text for logs and listings.
 * Numbers are written low byte first whatever the machine's own order, so a file reads the same
 * everywhere. Encoding and decoding must stay mirror images, and their lengths must match
 * StoreFixedSize, by which the journal checks a row before decoding it. Strings bypass this path
 * and are stored as their own bytes.
 */
#include "engine/store/StoreValueCodec.h"

#include <bit>
#include <charconv>

namespace sa {

namespace {

std::uint32_t GetU32(const unsigned char* p) {
    std::uint32_t v = 0;
    // Widened before the shift: a plain int could overflow when a high byte moves up by 24 bits.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}

std::string FloatText(float f) {
    char buf[64];
    // Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1". No
    // terminating zero is written, hence the end pointer.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

}  // namespace

void StorePutU32(unsigned char* p, std::uint32_t v) {
    // 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// String is the one type both variants share. LoadRows treats a row with a type outside its
// variant's list as malformed.
bool StoreTypeAllowed(StoreVariant v, StoreValueType t) {
    if (v == StoreVariant::Plain)
        return t == StoreValueType::Int || t == StoreValueType::Float || t == StoreValueType::String;
    return t == StoreValueType::String || t == StoreValueType::Long || t == StoreValueType::Bool ||
           t == StoreValueType::Vector3;
}

// -1 means any length is fine, while 0 stands for an unknown type.
int StoreFixedSize(StoreValueType t) {
    switch (t) {
        case StoreValueType::Int:
            return 4;
        case StoreValueType::Float:
            return 4;
        case StoreValueType::Long:
            return 8;
        case StoreValueType::Bool:
            return 1;
        case StoreValueType::Vector3:
            return 12;
        case StoreValueType::String:
            return -1;
    }
    return 0;
}

// `out` needs room for 12 bytes. The return is the number used, 0 for a String.
std::size_t StoreEncodeFixed(const StoreSlot& s, unsigned char* out) {
    switch (s.type) {
        case StoreValueType::Int:
            // Keeps the low 32 bits: -1 is stored as ff ff ff ff.
            StorePutU32(out, static_cast<std::uint32_t>(s.n));
            return 4;
        case StoreValueType::Float:
            StorePutU32(out, std::bit_cast<std::uint32_t>(s.f[0]));
            return 4;
        case StoreValueType::Long: {
            auto u = static_cast<std::uint64_t>(s.n);
            StorePutU32(out, static_cast<std::uint32_t>(u));
            StorePutU32(out + 4, static_cast<std::uint32_t>(u >> 32));
            return 8;
        }
        case StoreValueType::Bool:
            out[0] = s.n ? 1 : 0;
            return 1;
        case StoreValueType::Vector3:
            for (int i = 0; i < 3; ++i) StorePutU32(out + 4 * i, std::bit_cast<std::uint32_t>(s.f[i]));
            return 12;
        case StoreValueType::String:
            return 0;
    }
    return 0;
}

// `p` must hold the full size of s.type, which the caller sets beforehand; no length is checked
// here.
void StoreDecodeFixed(StoreSlot& s, const unsigned char* p) {
    switch (s.type) {
        case StoreValueType::Int:
            // Going through int32_t restores the sign. Without it, ff ff ff ff would load as
            // 4294967295 and not as -1.
            s.n = static_cast<std::int32_t>(GetU32(p));
            break;
        case StoreValueType::Float:
            s.f[0] = std::bit_cast<float>(GetU32(p));
            break;
        case StoreValueType::Long:
            s.n = static_cast<std::int64_t>(std::uint64_t(GetU32(p)) | (std::uint64_t(GetU32(p + 4)) << 32));
            break;
        case StoreValueType::Bool:
            // Any non-zero byte counts as true and is brought to 1.
            s.n = p[0] ? 1 : 0;
            break;
        case StoreValueType::Vector3:
            for (int i = 0; i < 3; ++i) s.f[i] = std::bit_cast<float>(GetU32(p + 4 * i));
            break;
        case StoreValueType::String:
            break;
    }
}

std::string StoreQuote(std::string_view s) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    // Taken as unsigned, so that bytes from 0x80 up are not negative and mistaken for control
    // characters. They pass through unchanged, which keeps UTF-8 text readable.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    // Two hex digits, high half first: byte 0x1b becomes \x1b.
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

// A Vector3 of 1, 0.5 and -2 reads "(1, 0.5, -2)". A type outside the enum gives an empty string.
std::string StoreValueText(const StoreSlot& s) {
    switch (s.type) {
        case StoreValueType::Int:
        case StoreValueType::Long:
            return std::to_string(s.n);
        case StoreValueType::Float:
            return FloatText(s.f[0]);
        case StoreValueType::Bool:
            return s.n ? "true" : "false";
        case StoreValueType::Vector3:
            return "(" + FloatText(s.f[0]) + ", " + FloatText(s.f[1]) + ", " + FloatText(s.f[2]) + ")";
        case StoreValueType::String:
            return StoreQuote(s.s);
    }
    return {};
}

}  // namespace sa
