#pragma once
// Takes choices and strings off the front of a fuzz input; an exhausted input reads as zeros and empty
// strings, so every input is a complete case.
#include <cstddef>
#include <cstdint>
#include <string>

class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t remaining() const { return size_; }
    uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    bool Bool() { return (Byte() & 1) != 0; }
    // In [lo, hi]; the range is small in every use, so one or two bytes are enough.
    int IntIn(int lo, int hi) {
        const unsigned span = static_cast<unsigned>(hi - lo) + 1u;
        const unsigned raw = span > 256u ? (Byte() | (unsigned(Byte()) << 8)) : Byte();
        return lo + static_cast<int>(raw % span);
    }
    // A length byte (at most `max`), then that many bytes.
    std::string String(size_t max) {
        size_t len = Byte();
        if (len > max) len = max;
        if (len > size_) len = size_;
        std::string s(reinterpret_cast<const char*>(data_), len);
        data_ += len;
        size_ -= len;
        return s;
    }

  private:
    const uint8_t* data_;
    size_t size_;
};
