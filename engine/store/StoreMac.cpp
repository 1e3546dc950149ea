/*
 * Obtains the signing key from its file, or makes one, and turns it into a prepared HMAC state
 * that signs and checks protected values. LoadOrCreateKey must run before Compute or Verify, which
 * both start from the state it leaves in base_. Afterwards the raw key is wiped from the local
 * buffers, and the prepared state is what remains for the run.
 */
#include "engine/store/StoreMac.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/store/StoreFileOps.h"
#include "engine/store/StoreValueCodec.h"

namespace sa {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kKeyBytes = crypto_auth_hmacsha512256_KEYBYTES;

}  // namespace

StoreSaveProblem StoreMac::LoadOrCreateKey(const fs::path& path, const StoreLogSink& log,
                                           const StoreFaultHook& faults, std::string& why) {
    unsigned char key[kKeyBytes];
    bool have = false;
    StoreSaveProblem problem = StoreSaveProblem::None;
    std::string bytes;
    const int readError = StoreReadFile(path, faults, bytes);
    if (readError != 0 && readError != ENOENT) {
        // Also a folder in its place: not a damaged key to replace, the key may come back.
        problem = StoreSaveProblem::KeyFile;
        why = "cannot read the key file " + path.string() + ": " + StoreErrnoText(readError);
        StoreLog(log, StoreLogKind::Error, "Cannot read the store key file " + path.string() + " (" +
                                               StoreErrnoText(readError) +
                                               "); protected values read as absent and nothing is saved this run");
    } else if (readError == 0 && bytes.size() != kKeyBytes) {
        std::string err;
        fs::path aside = StoreMoveAside(path, err, faults);
        StoreLog(log, StoreLogKind::Error,
                 "The store key file " + path.string() + " is damaged (" + std::to_string(bytes.size()) +
                     " bytes); " +
                     (aside.empty() ? "could not move it aside: " + err : "moved aside as " + aside.string()) +
                     "; a new key is made and protected values will read as absent");
        // With the damaged file still in place, the problem set here also stops the write below
        // from replacing it.
        if (aside.empty()) {
            problem = StoreSaveProblem::KeyFile;
            why = "cannot replace the damaged key file " + path.string() + ": " + err;
        }
    } else if (readError == 0) {
        std::memcpy(key, bytes.data(), kKeyBytes);
        have = true;
    }
    sodium_memzero(bytes.data(), bytes.size());
    // A key is made even when a problem is already set, so that values can still be signed in
    // memory during this run. In that case it is not written, and whatever lies at the path stays
    // as it is.
    if (!have) {
        crypto_auth_hmacsha512256_keygen(key);
        if (problem == StoreSaveProblem::None) {
            std::error_code ec;
            // The error code is not looked at: if the folder could not be made, the write below
            // fails and supplies the errno.
            if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
            std::string fresh(reinterpret_cast<const char*>(key), kKeyBytes);
            const int e = StoreWriteFileAtomic(path, fresh, 0600, faults);
            sodium_memzero(fresh.data(), fresh.size());
            if (e != 0) {
                problem = StoreProblemOfErrno(e);
                // The general FileError is narrowed to KeyFile, while ReadOnly and DiskFull pass
                // through as they are.
                if (problem == StoreSaveProblem::FileError) problem = StoreSaveProblem::KeyFile;
                why = "cannot write the key file " + path.string() + ": " + StoreErrnoText(e);
                StoreLog(log, StoreLogKind::Error,
                         "Cannot write the store key file " + path.string() + ": " + StoreErrnoText(e) +
                             "; nothing is saved this run");
            }
        }
    }
    crypto_auth_hmacsha512256_init(&base_, key, kKeyBytes);
    sodium_memzero(key, sizeof key);
    return problem;
}

// The input is key length, key, type and value. Key "ab" with the String "c" gives the bytes 02 00
// 00 00 61 62 03 63. The type byte keeps equal bytes of different types apart. Any change to this
// layout makes the MACs already on file fail.
void StoreMac::Compute(std::string_view key, StoreValueType t, const unsigned char* value, std::size_t n,
                       unsigned char out[kBytes]) const {
    // Update and final alter the state, so they work on a copy and base_ stays ready for the next
    // value.
    crypto_auth_hmacsha512256_state st = base_;
    unsigned char head[4];  // the key's length first: no two (key, value) pairs give the same input
    StorePutU32(head, static_cast<std::uint32_t>(key.size()));
    crypto_auth_hmacsha512256_update(&st, head, sizeof head);
    crypto_auth_hmacsha512256_update(&st, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    auto tb = static_cast<unsigned char>(t);
    crypto_auth_hmacsha512256_update(&st, &tb, 1);
    crypto_auth_hmacsha512256_update(&st, value, n);
    crypto_auth_hmacsha512256_final(&st, out);
}

bool StoreMac::Verify(std::string_view key, StoreValueType t, const unsigned char* value, std::size_t n,
                      const unsigned char* mac) const {
    unsigned char expected[kBytes];
    Compute(key, t, value, n, expected);
    // Compares 32 bytes in constant time and returns 0 on a match. `mac` must have that many
    // bytes; LoadRows checks this first.
    return crypto_verify_32(expected, mac) == 0;
}

}  // namespace sa
