#include "engine/store/StoreMac.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/store/StoreFileOps.h"
#include "engine/store/StoreValueCodec.h"

namespace sa {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kKeyBytes = crypto_auth_hmacsha512256_KEYBYTES;

// Writes the key through a temporary file, so a crash never leaves half a key.
std::string WriteKeyFile(const fs::path& path, const unsigned char* key) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    bool ok = ::write(fd, key, kKeyBytes) == static_cast<ssize_t>(kKeyBytes) && ::fsync(fd) == 0;
    std::string err = ok ? "" : std::strerror(errno);
    ::close(fd);
    if (ok) {
        fs::rename(tmp, path, ec);
        if (ec) err = ec.message();
    }
    if (!err.empty()) fs::remove(tmp, ec);
    return err;
}

}  // namespace

void StoreMac::LoadOrCreateKey(const fs::path& path, const StoreLogSink& log) {
    unsigned char key[kKeyBytes];
    bool have = false;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad() || !in.is_open()) {
            StoreLog(log, StoreLogKind::Error,
                     "Cannot read the store key file " + path.string() +
                         "; protected values will read as absent this run");
        } else if (bytes.size() != kKeyBytes) {
            std::string err;
            fs::path aside = StoreMoveAside(path, err);
            StoreLog(
                log, StoreLogKind::Error,
                "The store key file " + path.string() + " is damaged (" + std::to_string(bytes.size()) +
                    " bytes); " +
                    (aside.empty() ? "could not move it aside: " + err : "moved aside as " + aside.string()) +
                    "; a new key is made and protected values will read as absent");
        } else {
            std::memcpy(key, bytes.data(), kKeyBytes);
            have = true;
        }
    }
    if (!have) {
        crypto_auth_hmacsha512256_keygen(key);
        if (!fs::exists(path, ec)) {
            std::string err = WriteKeyFile(path, key);
            if (!err.empty())
                StoreLog(log, StoreLogKind::Error,
                         "Cannot write the store key file " + path.string() + ": " + err +
                             "; protected values written this run will not verify next run");
        }
    }
    crypto_auth_hmacsha512256_init(&base_, key, kKeyBytes);
    sodium_memzero(key, sizeof key);
}

void StoreMac::Compute(std::string_view key, StoreValueType t, const unsigned char* value, std::size_t n,
                       unsigned char out[kBytes]) const {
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
    return crypto_verify_32(expected, mac) == 0;
}

}  // namespace sa
