#pragma once
// The stored bytes of values (little-endian, floats by their bits) and their text for listings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/StoreMemory.h"

namespace sa {

// Whether a variant holds values of type `t`.
bool StoreTypeAllowed(StoreVariant v, StoreValueType t);
// The size of a non-string value's bytes; -1 for strings (any size).
int StoreFixedSize(StoreValueType t);
// Writes a non-string slot's bytes to `out` (at least 12 bytes); returns the count.
std::size_t StoreEncodeFixed(const StoreSlot& s, unsigned char* out);
// Reads a non-string value of the slot's type from `p` (StoreFixedSize bytes).
void StoreDecodeFixed(StoreSlot& s, const unsigned char* p);
void StorePutU32(unsigned char* p, std::uint32_t v);

// A slot's value as text: numbers in shortest round-trip form, strings quoted.
std::string StoreValueText(const StoreSlot& s);
// Bytes in double quotes, with control bytes, quotes and backslashes escaped; other bytes as they are.
std::string StoreQuote(std::string_view s);

}  // namespace sa
