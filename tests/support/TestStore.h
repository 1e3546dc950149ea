#pragma once
// A save of its own for each test: a fresh folder named after the running test, and a quiet store in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "support/TestFolder.h"

namespace test_support {

inline std::unique_ptr<sa::PreferenceStore> OpenTestStore(const std::filesystem::path& dir) {
    sa::StoreOptions o;
    o.dbPath = dir / "prefs.db";
    o.keyFilePath = dir / "prefs.key";
    o.log = [](sa::StoreLogKind, const std::string&) {};
    return std::make_unique<sa::PreferenceStore>(std::move(o));
}

}  // namespace test_support
