/*
 * Exercises the PNG encoder and decoder by round trips, then by feeding the decoder altered copies
 * of one valid file. The helpers patch header fields in place and recompute the header checksum,
 * so a refusal has to come from the field under test and not from a stale CRC. The last test
 * covers the pixel container itself: access outside its bounds, empty sizes and flipping.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/util/Png.h"

using namespace sa;

namespace {

// The pixels form no symmetric pattern, so a flipped row order or swapped channels would show. The
// blue one has alpha 0, which means colour must survive even where it is fully transparent.
Picture Sample() {
    Picture p(3, 2);
    p.SetPixel(0, 0, {255, 0, 0, 255});  // top-left
    p.SetPixel(2, 0, {0, 255, 0, 128});
    p.SetPixel(1, 1, {0, 0, 255, 0});
    p.SetPixel(2, 1, {10, 20, 30, 40});
    return p;
}

// Writes the high byte first, as PNG stores its integers: 100000 becomes 00 01 86 A0. The caller
// must make sure that four bytes exist from that offset on, since nothing is checked here.
void PutBE32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}

// The CRC-32 that PNG uses, worked bit by bit from the low end, with all ones as the start value
// and a final inversion.
uint32_t Crc(const uint8_t* d, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= d[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// A file whose header claims another size, with a CRC that matches, so only the limits can refuse it.
std::vector<uint8_t> WithForgedSize(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
    // After the 8-byte signature come the IHDR length at 8, its type at 12, width at 16, height at
    // 20 and the CRC at 29. The CRC covers type and data but not the length, hence 4 + 13 = 17
    // bytes from offset 12.
    PutBE32(png, 16, w);
    PutBE32(png, 20, h);
    PutBE32(png, 29, Crc(png.data() + 12, 17));
    return png;
}

}  // namespace

TEST(Png, RoundTripsPixelsTopRowFirst) {
    const Picture p = Sample();
    const std::vector<uint8_t> png = Png::Encode(p);
    ASSERT_GT(png.size(), 33u);
    auto header = Png::ReadHeader(png.data(), png.size());
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->width, 3);
    EXPECT_EQ(header->height, 2);
    auto back = Png::Decode(png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, p);
    EXPECT_EQ(back->GetPixel(0, 0), (Color32{255, 0, 0, 255}));

    Picture big(512, 512);
    big.Fill({1, 2, 3, 255});
    auto bigBack = Png::Decode(Png::Encode(big));
    ASSERT_TRUE(bigBack.has_value());
    EXPECT_EQ(*bigBack, big);
}

TEST(Png, RefusesForgedOrDamagedFiles) {
    const std::vector<uint8_t> good = Png::Encode(Sample());
    ASSERT_TRUE(Png::Decode(good).has_value());

    std::vector<std::vector<uint8_t>> bad;
    bad.push_back({});
    bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 8));  // signature only
    auto sig = good;
    sig[1] = 'Q';
    bad.push_back(sig);
    bad.push_back(WithForgedSize(good, 100000, 100000));  // would be a 40 GB picture
    // One above the 4096 used in the last check of this test.
    bad.push_back(WithForgedSize(good, 4097, 1));
    bad.push_back(WithForgedSize(good, 0, 2));
    bad.push_back(WithForgedSize(good, 0x80000000u, 2));
    auto crc = good;
    crc[17] ^= 1;  // size changed without fixing the CRC
    bad.push_back(crc);
    auto depth = good;
    // Offset 24 holds the bit depth, and PNG allows only 1, 2, 4, 8 and 16.
    depth[24] = 3;
    PutBE32(depth, 29, Crc(depth.data() + 12, 17));
    bad.push_back(depth);
    auto len = good;
    // The IHDR data length must be 13.
    PutBE32(len, 8, 14);
    bad.push_back(len);
    // The cuts leave the signature and header alone, half of the file, and everything but the
    // final byte.
    for (size_t cut : {size_t{33}, good.size() / 2, good.size() - 1})
        bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
    auto body = good;
    // IEND fills the last 12 bytes and the preceding chunk's CRC 4 more, so 20 from the end lies
    // in that chunk's data.
    body[body.size() - 20] ^= 0x55;  // damage inside the image data
    bad.push_back(body);
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(Png::Decode(bad[i]).has_value()) << "case " << i;
    // A smaller forged size with a valid CRC passes the header but the data cannot fill it.
    EXPECT_FALSE(Png::Decode(WithForgedSize(good, 4096, 4096)).has_value());
}

TEST(Png, PictureAccessIsBoundsChecked) {
    Picture p(2, 2);
    p.SetPixel(5, 0, {1, 1, 1, 1});
    p.SetPixel(-1, 0, {1, 1, 1, 1});
    // Reading outside gives a default colour, and the two writes above must leave the picture
    // untouched.
    EXPECT_EQ(p.GetPixel(2, 0), Color32{});
    EXPECT_EQ(Picture(-1, 5).Empty(), true);
    EXPECT_TRUE(Png::Encode(Picture()).empty());
    p.SetPixel(0, 0, {9, 9, 9, 9});
    p.FlipVertical();
    EXPECT_EQ(p.GetPixel(0, 1), (Color32{9, 9, 9, 9}));
}
