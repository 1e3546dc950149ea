/*
 * Converts PNG bytes to pictures and back through SDL_image. Decode runs ReadHeader, then
 * ChunksWhole, and only then lets SDL_image parse the bytes; the surface it returns is converted
 * to RGBA32 and copied into a Picture. Encode wraps the picture's pixels in a surface and has
 * SDL_image write through an SDL_RWops whose callbacks store into a vector. SDL objects are
 * released by hand, so a new early return must free whatever exists by then.
 */
#include "engine/util/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace sa::Png {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t ReadBE32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t Crc32(const uint8_t* data, size_t size) {
    // Entry n is byte n after eight shift-and-xor steps, so the loop below handles a whole byte
    // per lookup. Built on the first call only.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool ValidDepth(int colorType, int depth) {
    // Only greyscale (0) and palette (3) images may pack several pixels into a byte; colour types
    // not listed are refused.
    switch (colorType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// Every chunk lies inside the data with a matching CRC, IDAT comes before IEND, and IEND ends the
// walk. With this the decoder never meets a short read (the SDL reader ignores those).
bool ChunksWhole(const uint8_t* data, size_t size) {
    // Skips the signature, which ReadHeader has already checked.
    size_t pos = 8;
    bool sawData = false;
    while (pos + 12 <= size) {
        const uint32_t len = ReadBE32(data + pos);
        // The loop condition guarantees size - pos >= 12 (length, type and CRC fields), so the
        // subtraction cannot wrap, and pos stays within size after the advance below.
        if (len > 0x7FFFFFFFu || len > size - pos - 12) return false;
        const uint8_t* type = data + pos + 4;
        // The CRC covers the type and the data but not the length field, hence 4 + len bytes.
        if (Crc32(type, 4 + size_t{len}) != ReadBE32(type + 4 + len)) return false;
        if (std::memcmp(type, "IDAT", 4) == 0) sawData = true;
        // Bytes after IEND are not looked at and do not fail the check.
        if (std::memcmp(type, "IEND", 4) == 0) return sawData;
        pos += 12 + size_t{len};
    }
    return false;
}

// SDL has no growing memory stream; this one appends to a vector.
struct VectorSink {
    std::vector<uint8_t>* out;
    size_t pos;
};

size_t SinkWrite(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    auto* sink = static_cast<VectorSink*>(ctx->hidden.unknown.data1);
    const size_t n = size * num;
    // Grows only when the write passes the end, so writing after a seek back overwrites in place.
    // With 100 bytes stored, 10 bytes at position 96 grow the vector to 106.
    if (sink->pos + n > sink->out->size()) sink->out->resize(sink->pos + n);
    std::memcpy(sink->out->data() + sink->pos, ptr, n);
    sink->pos += n;
    // SDL expects the number of objects written, not bytes.
    return num;
}

Sint64 SinkSeek(SDL_RWops* ctx, Sint64 offset, int whence) {
    auto* sink = static_cast<VectorSink*>(ctx->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink->pos);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink->out->size());
    const Sint64 target = base + offset;
    if (target < 0) return -1;
    // May lie past the end; the vector grows only at the next write, which zero-fills the gap.
    sink->pos = static_cast<size_t>(target);
    return target;
}

Sint64 SinkSize(SDL_RWops* ctx) {
    return static_cast<Sint64>(static_cast<VectorSink*>(ctx->hidden.unknown.data1)->out->size());
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Nothing to release here: Encode owns both the vector and the SDL_RWops.
int SinkClose(SDL_RWops*) {
    return 0;
}

}  // namespace

std::optional<Header> ReadHeader(const uint8_t* data, size_t size) {
    // Signature (8) + IHDR length (4) + type (4) + data (13) + CRC (4).
    if (data == nullptr || size < 33) return std::nullopt;
    if (std::memcmp(data, kSignature, 8) != 0) return std::nullopt;
    if (ReadBE32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    // 17 is the 4 type bytes plus 13 data bytes, so the stored CRC starts at 12 + 17 = 29.
    if (Crc32(data + 12, 17) != ReadBE32(data + 29)) return std::nullopt;
    const uint32_t w = ReadBE32(data + 16), h = ReadBE32(data + 20);
    // Compared while still unsigned, so a huge value cannot turn negative in the casts below.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    Header hd;
    hd.width = static_cast<int>(w);
    hd.height = static_cast<int>(h);
    hd.bitDepth = data[24];
    hd.colorType = data[25];
    hd.interlace = data[28];
    if (!ValidDepth(hd.colorType, hd.bitDepth)) return std::nullopt;
    if (data[26] != 0 || data[27] != 0 || hd.interlace > 1) return std::nullopt;
    return hd;
}

std::vector<uint8_t> Encode(const Picture& picture) {
    std::vector<uint8_t> out;
    if (picture.Empty() || picture.Width() > kMaxSide || picture.Height() > kMaxSide) return out;
    // The surface borrows the picture's memory, so the picture must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Pixels().data()), picture.Width(),
                                           picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        SDL_FreeSurface(surface);
        return out;
    }
    VectorSink sink{&out, 0};
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The last argument 0 leaves rw open, which makes the SDL_FreeRW below its only release.
    const int rc = IMG_SavePNG_RW(surface, rw, 0);
    SDL_FreeRW(rw);
    SDL_FreeSurface(surface);
    // A failed save may have written part of a file already; an empty vector is the failure
    // signal.
    if (rc != 0) out.clear();
    return out;
}

std::optional<Picture> Decode(const uint8_t* data, size_t size) {
    const auto header = ReadHeader(data, size);
    // The order matters: ChunksWhole assumes the signature is there.
    if (!header || !ChunksWhole(data, size)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
    if (rw == nullptr) return std::nullopt;
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
    std::optional<Picture> result;
    // The surface must agree with the header that was checked, not just have loaded.
    if (rgba->w == header->width && rgba->h == header->height && SDL_LockSurface(rgba) == 0) {
        Picture pic(rgba->w, rgba->h);
        // Copies row by row because the surface's pitch may exceed width * 4, while Picture rows
        // are packed.
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(pic.Pixels().data() + row * static_cast<size_t>(y),
                        static_cast<const uint8_t*>(rgba->pixels) +
                            static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                        row);
        SDL_UnlockSurface(rgba);
        result = std::move(pic);
    }
    SDL_FreeSurface(rgba);
    return result;
}

std::optional<Picture> Decode(const std::vector<uint8_t>& bytes) {
    return Decode(bytes.data(), bytes.size());
}

}  // namespace sa::Png
