#include "engine/store/StoreFileOps.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace sa {

namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path r = p;
    r += suffix;
    return r;
}

}  // namespace

fs::path StoreMoveAside(const fs::path& file, std::string& error) {
    std::error_code ec;
    const std::string base = ".corrupt-" + Timestamp();
    fs::path target = WithSuffix(file, base);
    for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec); ++n)
        target = WithSuffix(file, base + "-" + std::to_string(n));
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        fs::path c = WithSuffix(file, companion);
        if (fs::exists(c, ec)) fs::rename(c, WithSuffix(target, companion), ec);
    }
    return target;
}

bool StoreLooksLikeSqlite(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // missing: SQLite creates it
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == 0 || (in.gcount() == 16 && std::memcmp(head, "SQLite format 3", 16) == 0);
}

}  // namespace sa
