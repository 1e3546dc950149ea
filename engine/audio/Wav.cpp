/*
 * Converts between WAV bytes and interleaved 16-bit samples. DecodeWav first walks the chunk list,
 * noting the format fields and where the sample data lies, then validates them together, and only
 * then converts the samples. Checking after the walk lets the fmt and data chunks come in either
 * order. On failure it returns nullopt and, if asked, a reason. EncodeWav16 writes the plain
 * 16-bit PCM form with a fixed 44-byte header.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sa {
namespace {

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Le32(const uint8_t* p) {
    // Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more shifted
    // by 24 as an int would reach the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

int16_t FromFloat(double v) {
    if (!(v == v)) return 0;  // NaN
    v = std::clamp(v, -1.0, 1.0);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives
    // 16383.5, which rounds to 16384.
    return static_cast<int16_t>(std::lround(v * 32767.0));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

std::optional<WavData> DecodeWav(std::span<const uint8_t> bytes, std::string* error) {
    const uint8_t* base = bytes.data();
    const std::size_t size = bytes.size();
    // The size test comes first so that the comparisons stay inside the buffer. The length field
    // at bytes 4 to 7 is not consulted; the walk is bounded by the real size.
    if (size < 12 || std::memcmp(base, "RIFF", 4) != 0 || std::memcmp(base + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    bool haveFmt = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    std::size_t pos = 12;
    while (size - pos >= 8) {
        const uint8_t* chunk = base + pos;
        const std::size_t declared = Le32(chunk + 4);
        const std::size_t available = size - pos - 8;
        const std::size_t body = std::min(declared, available);  // tolerate a truncated last chunk
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (body < 16) {
                Fail(error, "fmt chunk too short");
                return std::nullopt;
            }
            const uint8_t* f = chunk + 8;
            format = Le16(f);
            channels = Le16(f + 2);
            rate = Le32(f + 4);
            blockAlign = Le16(f + 12);
            bits = Le16(f + 14);
            if (format == kFormatExtensible) {
                if (body < 26) {
                    Fail(error, "extensible fmt chunk too short");
                    return std::nullopt;
                }
                // Replaces the extensible marker with the actual encoding, so the checks below
                // handle both header styles alike.
                format = Le16(f + 24);  // first two bytes of the sub-format GUID
            }
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = chunk + 8;
            dataSize = body;
        }
        // A chunk that reaches the end of the buffer is the last one. Past this point declared is
        // less than available, so pos cannot go beyond size and the unsigned size - pos in the
        // loop test cannot wrap.
        if (declared >= available) break;
        // Chunks are padded to an even length: a declared length of 5 advances 8 + 5 + 1 = 14
        // bytes.
        pos += 8 + declared + (declared & 1u);
        if (pos > size) break;
    }
    if (!haveFmt) {
        Fail(error, "missing fmt chunk");
        return std::nullopt;
    }
    if (!data) {
        Fail(error, "missing data chunk");
        return std::nullopt;
    }
    const bool isFloat = format == kFormatFloat;
    const bool pcmOk = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floatOk = isFloat && (bits == 32 || bits == 64);
    if (!pcmOk && !floatOk) {
        Fail(error, "unsupported sample format");
        return std::nullopt;
    }
    if (channels < 1 || channels > 16 || rate < 1000 || rate > 384000) {
        Fail(error, "unsupported channel count or sample rate");
        return std::nullopt;
    }
    const std::size_t bytesPerSample = bits / 8u;
    // Ensures that samples are tightly packed, as the stride in the loop below assumes, and that
    // blockAlign is not zero when it is used as a divisor.
    if (blockAlign != bytesPerSample * channels) {
        Fail(error, "inconsistent block alignment");
        return std::nullopt;
    }

    WavData out;
    out.sampleRate = static_cast<int>(rate);
    out.channels = channels;
    out.sourceBitsPerSample = bits;
    out.sourceIsFloat = isFloat;
    // Drops an incomplete last frame: 10 bytes of 16-bit stereo hold 10 / 4 = 2 whole frames, so 4
    // samples.
    const std::size_t count = (dataSize / blockAlign) * channels;
    out.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * bytesPerSample;
        int16_t s = 0;
        if (isFloat) {
            if (bits == 32) {
                float v;
                // Copied rather than read through a cast pointer, because the data may start at an
                // unaligned address.
                std::memcpy(&v, p, 4);
                s = FromFloat(v);
            } else {
                double v;
                std::memcpy(&v, p, 8);
                s = FromFloat(v);
            }
        } else {
            switch (bits) {
                case 8:
                    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128
                    // becomes 0 and 255 becomes 32512.
                    s = static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
                    break;
                case 16:
                    s = static_cast<int16_t>(Le16(p));
                    break;
                case 24:
                    // Keeps the upper two of three little-endian bytes, so 0x123456 becomes
                    // 0x1234. The 32-bit case likewise skips its lower two bytes.
                    s = static_cast<int16_t>(Le16(p + 1));
                    break;
                default:
                    s = static_cast<int16_t>(Le16(p + 2));
                    break;
            }
        }
        out.samples[i] = s;
    }
    return out;
}

std::vector<uint8_t> EncodeWav16(const WavData& wav) {
    const uint32_t dataBytes = static_cast<uint32_t>(wav.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(wav.channels);
    const uint32_t rate = static_cast<uint32_t>(wav.sampleRate);
    // 44 is 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header. The writers below
    // advance p without bounds checks, so this size must match what they emit.
    std::vector<uint8_t> out(44 + static_cast<std::size_t>(dataBytes));
    uint8_t* p = out.data();
    auto tag = [&p](const char* t) {
        std::memcpy(p, t, 4);
        p += 4;
    };
    auto put16 = [&p](uint32_t v) {
        *p++ = static_cast<uint8_t>(v & 0xFF);
        *p++ = static_cast<uint8_t>((v >> 8) & 0xFF);
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    tag("RIFF");
    // The RIFF length leaves out its own tag and length field, hence 44 - 8 = 36 plus the data.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(kFormatPcm);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2u);
    put16(channels * 2u);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (int16_t s : wav.samples) put16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace sa
