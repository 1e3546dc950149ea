/*
 * Checks the WAV encoder and decoder against each other and against byte streams built by hand.
 * Header lays out a 44-byte header for a chosen format, a test appends bytes to it or cuts it
 * short, and DecodeWav must give 16-bit samples, or no value and an error text. The round trip
 * covers 16-bit stereo; the hand-built streams cover other formats and damaged input.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/Wav.h"

namespace sa {
namespace {

// dataSize is written as given and not checked against what a caller appends, which lets a test
// claim more bytes than it carries. The result ends right after the data chunk's size field, so
// sample bytes go at the end.
std::vector<uint8_t> Header(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                            uint32_t dataSize) {
    std::vector<uint8_t> b(44, 0);
    // Stores the low byte first, as RIFF numbers are little-endian; the casts drop the higher bits
    // of v.
    auto put16 = [&b](std::size_t at, uint32_t v) {
        b[at] = static_cast<uint8_t>(v);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    auto put32 = [&](std::size_t at, uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    std::memcpy(&b[0], "RIFF", 4);
    put32(4, 36 + dataSize);
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, format);
    put16(22, channels);
    put32(24, rate);
    put32(28, rate * channels * bits / 8);
    put16(32, static_cast<uint16_t>(channels * bits / 8));
    put16(34, bits);
    std::memcpy(&b[36], "data", 4);
    put32(40, dataSize);
    return b;
}

TEST(Wav, RoundTripKeepsSamplesRateAndChannels) {
    WavData in;
    in.sampleRate = 22050;
    in.channels = 2;
    in.samples = {0, 1, -1, 32767, -32768, 1234, -4321, 7};
    const auto bytes = EncodeWav16(in);
    const auto out = DecodeWav(bytes);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->sampleRate, 22050);
    EXPECT_EQ(out->channels, 2);
    EXPECT_EQ(out->sourceBitsPerSample, 16);
    EXPECT_EQ(out->samples, in.samples);
    EXPECT_EQ(out->FrameCount(), 4u);
}

TEST(Wav, OtherSampleFormatsConvertToSixteenBit) {
    auto b8 = Header(1, 1, 8000, 8, 2);
    b8.insert(b8.end(), {0x00, 0xFF});
    auto f32 = Header(3, 1, 8000, 32, 8);
    const float fs[2] = {0.5f, -2.0f};  // the second is out of range and must clamp
    const auto* fp = reinterpret_cast<const uint8_t*>(fs);
    f32.insert(f32.end(), fp, fp + 8);
    const auto d8 = DecodeWav(b8);
    const auto df = DecodeWav(f32);
    ASSERT_TRUE(d8 && df);
    // Unsigned 8-bit is centred on 128: (0 - 128) * 256 = -32768 and (255 - 128) * 256 = 32512.
    EXPECT_EQ(d8->samples, (std::vector<int16_t>{-32768, 32512}));
    // 0.5 * 32767 = 16383.5 rounds to 16384, and -2 clamps to -1, which gives -32767 rather than
    // -32768.
    EXPECT_EQ(df->samples, (std::vector<int16_t>{16384, -32767}));
}

TEST(Wav, MalformedInputIsRejectedOrClampedWithoutOverread) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
        std::size_t samples;
    };
    auto forged = Header(1, 1, 44100, 16, 0xFFFFFFF0u);  // claims 4 GiB of data, carries 4 bytes
    forged.insert(forged.end(), {1, 0, 2, 0});
    auto odd = Header(1, 1, 44100, 16, 3);  // half a frame dangling
    odd.insert(odd.end(), {1, 0, 9});
    // Cutting at 36 keeps the whole fmt chunk and drops the data chunk's id and size.
    auto noData = Header(1, 1, 44100, 16, 0);
    noData.resize(36);
    auto cut = Header(1, 1, 44100, 16, 0);
    cut.resize(30);
    const Case cases[] = {
        {"empty", {}, false, 0},
        {"not riff", std::vector<uint8_t>(64, 'x'), false, 0},
        {"header cut inside fmt", cut, false, 0},
        {"no data chunk", noData, false, 0},
        {"zero channels", Header(1, 0, 44100, 16, 0), false, 0},
        {"12-bit pcm", Header(1, 1, 44100, 12, 0), false, 0},
        {"a-law", Header(6, 1, 44100, 8, 0), false, 0},
        {"absurd rate", Header(1, 1, 5, 16, 0), false, 0},
        {"forged data size", forged, true, 2},
        {"partial frame", odd, true, 1},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto out = DecodeWav(c.bytes, &error);
        EXPECT_EQ(out.has_value(), c.ok) << c.what;
        if (out) {
            EXPECT_EQ(out->samples.size(), c.samples) << c.what;
        } else {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

}  // namespace
}  // namespace sa
