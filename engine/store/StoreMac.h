#pragma once
// The protection of protected values: an HMAC-SHA512-256 (libsodium crypto_auth) over key, type and
// value, keyed by a random key kept in a key file beside the store.
#include <sodium.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/store/StoreTypes.h"

namespace sa {

class StoreMac {
  public:
    static constexpr std::size_t kBytes = crypto_auth_hmacsha512256_BYTES;

    // Reads the key file, or makes a new key and writes it (mode 0600) when there is none. A damaged file
    // (wrong length) is moved aside and replaced. When the key cannot be read, or a new one cannot be
    // kept, the store runs with a key of this run only and must not write: values signed with it would
    // never verify again, and a fold would drop values that only failed for want of the key. That
    // returns the problem (None when the key is good for saving), with `why` for the log.
    StoreSaveProblem LoadOrCreateKey(const std::filesystem::path& path, const StoreLogSink& log,
                                     const StoreFaultHook& faults, std::string& why);

    void Compute(std::string_view key, StoreValueType t, const unsigned char* value, std::size_t n,
                 unsigned char out[kBytes]) const;
    bool Verify(std::string_view key, StoreValueType t, const unsigned char* value, std::size_t n,
                const unsigned char* mac) const;

  private:
    crypto_auth_hmacsha512256_state base_{};  // the state after the key; copied for each value
};

}  // namespace sa
