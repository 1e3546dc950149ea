#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/store/PreferenceStore.h"

namespace fuzz_support {

// One store for a whole fuzz run, in a folder of this process's own, closed and removed at exit. The
// game's store pointer is left as it is: its cache may already be gone this late in the exit.
class FuzzSave {
  public:
    explicit FuzzSave(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("sa-fuzz-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        sa::StoreOptions o;
        o.dbPath = dir_ / "prefs.db";
        o.keyFilePath = dir_ / "prefs.key";
        o.log = [](sa::StoreLogKind, const std::string&) {};
        store_ = std::make_unique<sa::PreferenceStore>(std::move(o));
    }
    ~FuzzSave() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    FuzzSave(const FuzzSave&) = delete;
    FuzzSave& operator=(const FuzzSave&) = delete;

    sa::PreferenceStore& store() { return *store_; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<sa::PreferenceStore> store_;
};

}  // namespace fuzz_support
