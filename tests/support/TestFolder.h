#pragma once
// A folder of its own for each test: made new and empty for it alone, so tests running at the same
// time (two runs of the whole suite included) never share or remove each other's files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

// A new empty folder under the temporary folder, named after the running test; the caller removes it.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    std::string name = "sa-" + prefix;
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    }
    // Parameterised tests have '/' in their names; long names must still fit a file name.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    if (name.size() > 150) name.resize(150);
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("could not make a test folder from " + pattern);
    return pattern;
}

// A fresh folder removed again when the test is done with it.
class TestFolder {
  public:
    explicit TestFolder(const std::string& prefix) : path_(FreshTestFolder(prefix)) {}
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace test_support
